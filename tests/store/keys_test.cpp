/*
 * Pins how StoreKey builds a key: strings and integers are written one after another, with nothing
 * between them.
 */
#include "engine/store/keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using eng::StoreKey;

TEST(StoreKey, JoinsPartsWithoutSeparators) {
  EXPECT_EQ(StoreKey("Room", 4, "Class", "Clothes", "Asset", 2), "Room4ClassClothesAsset2");
  EXPECT_EQ(StoreKey(2, "Tutorial", 1), "2Tutorial1");
  EXPECT_EQ(StoreKey("Offset", -15), "Offset-15");
  EXPECT_EQ(StoreKey(std::string("Pet"), std::string_view("Hat"), 0), "PetHat0");
  // The lowest int64 and the highest uint64 print in full, so no part is narrowed on the way.
  EXPECT_EQ(StoreKey("Big", std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max()),
            "Big-922337203685477580818446744073709551615");
  EXPECT_EQ(StoreKey("Only"), "Only");
}

}  // namespace
