// The range table of the stored keys, and the stores that clamp what they read into it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "state/stored_ranges.h"
#include "store/store_test_support.h"

namespace {

using Int = std::numeric_limits<int32_t>;
using Float = std::numeric_limits<float>;

// A key the pattern stands for: '#' as 3, '*' as a class name.
std::string SampleKey(std::string_view pattern) {
  std::string key;
  for (char c : pattern)
    key += c == '#' ? std::string("3") : c == '*' ? std::string("Sofa") : std::string(1, c);
  return key;
}

// Every key of the table, at the ends of its type and beyond its range, reads back within its range; a
// float that is not finite reads as the key's default. Each key finds its own row, not an earlier one.
TEST(StoredRanges, EveryKeyIsHeldWithinItsRange) {
  const eng::ValueRanges& ranges = game::StoredRanges();
  for (const eng::ValueRange& entry : ranges.Entries()) {
    std::string key = SampleKey(entry.pattern);
    SCOPED_TRACE(key);
    ASSERT_EQ(ranges.Find(key), &entry) << "matched " << ranges.Find(key)->pattern;
    if (entry.kind == eng::kIntKind) {
      eng::StoredValue other = 1e30f;
      ranges.Clamp(key, other);
      EXPECT_EQ(std::get<float>(other), 1e30f) << "a value of another type is the reader's to refuse";
    }
    for (int32_t stored : {Int::min(), -100, -1, 0, 1, 5, 250, Int::max()}) {
      if (entry.kind != eng::kIntKind) break;
      eng::StoredValue value = stored;
      ranges.Clamp(key, value);
      int32_t read = std::get<int32_t>(value);
      EXPECT_GE(read, entry.min);
      EXPECT_LE(read, entry.max);
      if (stored >= entry.min && stored <= entry.max) {
        EXPECT_EQ(read, stored);
      }
    }
    for (float stored :
         {-Float::infinity(), -1e30f, -0.5f, 0.25f, 250.0f, 1e30f, Float::infinity(), Float::quiet_NaN()}) {
      if (entry.kind != eng::kFloatKind) break;
      eng::StoredValue value = stored;
      ranges.Clamp(key, value);
      float read = std::get<float>(value);
      ASSERT_TRUE(std::isfinite(read));
      if (!std::isfinite(stored)) {
        EXPECT_EQ(read, static_cast<float>(entry.not_finite));
      }
      EXPECT_GE(read, entry.min);
      EXPECT_LE(read, entry.max);
    }
  }
  eng::StoredValue name = std::string("Bob");
  ranges.Clamp("NameOfChar", name);
  EXPECT_EQ(std::get<std::string>(name), "Bob");
  EXPECT_EQ(ranges.Find("Coins2"), nullptr);
  EXPECT_EQ(ranges.Find("Food"), nullptr);
}

class ClampOnLoad : public store_test::StoreTest {};

// Clamping happens in memory: the file keeps what it holds until the game writes the key.
TEST_F(ClampOnLoad, ValuesReadAreClampedAndNothingIsWritten) {
  std::string save_path = PathOf("save.db"), prefs_path = PathOf("prefs.db");
  {
    auto saves = eng::SaveStore::Open(save_path, log_);
    saves->Save("ValueKitchen", 1e30f);
    saves->Save("ValueWc", Float::quiet_NaN());
    saves->Save("Level", 99);
    saves->Save("Food3", -5);
    auto prefs = eng::PrefStore::Open(prefs_path, log_);
    prefs->SetInt("Diamonds", Int::min());
    prefs->Save();
  }
  std::string save_bytes = store_test::ReadBytes(save_path), prefs_bytes = store_test::ReadBytes(prefs_path);
  {
    auto saves = eng::SaveStore::Open(save_path, log_, &game::StoredRanges());
    auto prefs = eng::PrefStore::Open(prefs_path, log_, &game::StoredRanges());
    EXPECT_EQ(saves->Load("ValueKitchen", 0.0f), 100.0f);
    EXPECT_EQ(saves->Load("ValueWc", 0.0f), 50.0f);
    EXPECT_EQ(saves->Load("Level", 0), 30);
    EXPECT_EQ(saves->Load("Food3", 7), 0);
    EXPECT_EQ(prefs->GetInt("Diamonds", 7), 0);
    prefs->Save();
  }
  EXPECT_EQ(store_test::ReadBytes(save_path), save_bytes);
  EXPECT_EQ(store_test::ReadBytes(prefs_path), prefs_bytes);
}

}  // namespace
