/*
 * Checks the save store's contract: typed values under string keys, where each Save or DeleteKey
 * lasts without a separate flush. The tests write through one store, close it, and read through a
 * new one on the same path, so a pass shows what is in the file and not just in memory. Two of
 * them write in a child process, one that exits and one that is killed. An empty log at the end of
 * a test means the store opened without finding trouble.
 */
#include "engine/store/save_store.h"

#include <cstring>
#include <limits>

#include "engine/store/keys.h"
#include "store/store_test_support.h"

namespace {

using eng::SaveStore;
using store_test::RecordingLog;

class SaveStoreTest : public store_test::StoreTest {
 protected:
  std::unique_ptr<SaveStore> Open() { return SaveStore::Open(PathOf("save.db"), log_); }
};

TEST_F(SaveStoreTest, EachTypeComesBackAndOtherTypesGiveTheDefault) {
  auto store = Open();
  store->Save("coins", 120);
  store->Save("hunger", 0.25f);
  store->Save("tutorial_done", true);
  store->Save("name", std::string("Momo"));
  store->Save("hat", "red");  // const char*: must be a string, not a bool

  EXPECT_EQ(store->Load("coins", 0), 120);
  EXPECT_EQ(store->Load("hunger", 1.0f), 0.25f);
  EXPECT_TRUE(store->Load("tutorial_done", false));
  EXPECT_EQ(store->Load("name", ""), "Momo");
  EXPECT_EQ(store->Load("hat", std::string()), "red");
  // Read as a bool, "red" must give the default. Had the pointer been turned into a bool on
  // saving, this would be true.
  EXPECT_FALSE(store->Load("hat", false));

  // Types are not converted on loading: the int 120 is neither 120.0f nor true, so each of these
  // calls gets its own default back.
  EXPECT_EQ(store->Load("coins", 1.5f), 1.5f);
  EXPECT_FALSE(store->Load("coins", false));
  EXPECT_EQ(store->Load("coins", "none"), "none");
  EXPECT_EQ(store->Load("name", 7), 7);
  EXPECT_EQ(store->Load("absent", 7), 7);
  EXPECT_EQ(store->Load("absent", "x"), "x");
  EXPECT_FALSE(store->KeyExists("absent"));
}

TEST_F(SaveStoreTest, SaveReplacesAValueOfAnotherType) {
  auto store = Open();
  store->Save("slot", 3);
  store->Save("slot", "three");
  // A key holds one value, whatever its type. The text took the place of the 3, so asking for an
  // int finds nothing.
  EXPECT_EQ(store->Load("slot", 0), 0);
  EXPECT_EQ(store->Load("slot", ""), "three");
  store.reset();
  EXPECT_EQ(Open()->Load("slot", ""), "three");
}

TEST_F(SaveStoreTest, DeleteKeyRemovesTheKeyForGood) {
  auto store = Open();
  store->Save("gift", 1);
  store->Save("kept", 2);
  store->DeleteKey("gift");
  // Deleting a key that was never saved is allowed and leaves the others alone.
  store->DeleteKey("never_saved");
  EXPECT_FALSE(store->KeyExists("gift"));
  store.reset();
  store = Open();
  EXPECT_FALSE(store->KeyExists("gift"));
  EXPECT_EQ(store->Load("gift", -1), -1);
  EXPECT_EQ(store->Load("kept", 0), 2);
}

TEST_F(SaveStoreTest, ExtremeValuesAndOddKeysComeBackExactlyFromTheFile) {
  const std::vector<float> floats = {0.0f,
                                     -0.0f,
                                     1e-45f,
                                     std::numeric_limits<float>::max(),
                                     -std::numeric_limits<float>::infinity(),
                                     std::numeric_limits<float>::quiet_NaN()};
  // These keys would break SQL built by pasting text together. The one with a NUL is given its
  // length, 4, because a plain C string would end at "n".
  const std::vector<std::string> keys = {"", "'; DROP TABLE entries; --", "key\"with?quotes",
                                         std::string("n\0ul", 4), "ключ 🐾"};
  {
    auto store = Open();
    for (size_t i = 0; i < floats.size(); ++i) store->Save(eng::StoreKey("float", i), floats[i]);
    store->Save("min", std::numeric_limits<int32_t>::min());
    store->Save("max", std::numeric_limits<int32_t>::max());
    store->Save("empty", "");
    store->Save("binary", std::string("a\0b\xff", 4));
    for (size_t i = 0; i < keys.size(); ++i) store->Save(keys[i], static_cast<int32_t>(i));
  }
  auto store = Open();
  for (size_t i = 0; i < floats.size(); ++i) {
    float loaded = store->Load(eng::StoreKey("float", i), 42.0f);
    // Compared as bytes, because == is wrong at both ends here: NaN is not equal to itself, and
    // -0.0f equals 0.0f.
    EXPECT_EQ(std::memcmp(&loaded, &floats[i], sizeof(float)), 0) << "float " << i;
  }
  EXPECT_EQ(store->Load("min", 0), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(store->Load("max", 0), std::numeric_limits<int32_t>::max());
  EXPECT_TRUE(store->KeyExists("empty"));
  // The default "x" tells a stored empty string from a missing key.
  EXPECT_EQ(store->Load("empty", "x"), "");
  EXPECT_EQ(store->Load("binary", ""), std::string("a\0b\xff", 4));
  for (size_t i = 0; i < keys.size(); ++i)
    EXPECT_EQ(store->Load(keys[i], -1), static_cast<int32_t>(i)) << keys[i];
}

TEST_F(SaveStoreTest, WhatAnEarlierRunSavedIsThereAfterItExits) {
  std::string path = PathOf("save.db");
  ASSERT_TRUE(store_test::RunInChild([&] {
    RecordingLog log;
    auto store = SaveStore::Open(path, log);
    store->Save("level", 12);
    store->Save("volume", 0.5f);
    store->Save("sleeping", true);
    store->Save("pet", "Biscuit");
    store->Save("sold", 1);
    // The deletion is the last call, so it has to reach the file on its own, with no later write
    // to carry it.
    store->DeleteKey("sold");
  }));
  auto store = Open();
  EXPECT_EQ(store->Load("level", 0), 12);
  EXPECT_EQ(store->Load("volume", 0.0f), 0.5f);
  EXPECT_TRUE(store->Load("sleeping", false));
  EXPECT_EQ(store->Load("pet", ""), "Biscuit");
  EXPECT_FALSE(store->KeyExists("sold"));
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(SaveStoreTest, ASaveThatReturnedSurvivesTheProcessBeingKilled) {
  std::string path = PathOf("save.db");
  ASSERT_TRUE(store_test::RunInChildAndKill([&](const std::function<void()>& ready) {
    RecordingLog log;
    auto store = SaveStore::Open(path, log);
    for (int32_t i = 0; i < 50; ++i) store->Save(eng::StoreKey("step", i), i);
    // No flush follows: by the time Save returns, the value must already outlive the process.
    store->Save("last", "just before the kill");
    ready();
  }));
  auto store = Open();
  EXPECT_EQ(store->Load("step49", -1), 49);
  EXPECT_EQ(store->Load("last", ""), "just before the kill");
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(SaveStoreTest, MissingFoldersAreCreated) {
  std::string path = PathOf("profiles/first/save.db");
  // The temporary store is destroyed at the end of the statement, so the next line reads from a
  // closed file.
  SaveStore::Open(path, log_)->Save("coins", 5);
  EXPECT_EQ(SaveStore::Open(path, log_)->Load("coins", 0), 5);
  EXPECT_TRUE(log_.lines.empty());
}

}  // namespace
