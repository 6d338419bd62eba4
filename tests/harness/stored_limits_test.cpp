// A valid save holding values out of their ranges and at the ends of their types, as an edited or
// damaged file may: the game shows them within their ranges, and using them (a purchase) wraps nothing;
// a purchase that would overflow a count is refused, nothing spent.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "support/engine_fixture.h"
#include "support/run_game.h"

namespace {

using nlohmann::json;
constexpr long long kClock = 1'800'000'000;
constexpr int32_t kMost = std::numeric_limits<int32_t>::max();

// Writes rows straight into a store file, as another program would.
void Poke(const std::string& path, const std::vector<std::pair<std::string, int64_t>>& ints,
          const std::vector<std::pair<std::string, float>>& floats) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  std::string sql;
  for (const auto& [key, value] : ints)
    sql += "INSERT OR REPLACE INTO entries VALUES('" + key + "', 0, " + std::to_string(value) + ");";
  for (const auto& [key, value] : floats)
    sql += "INSERT OR REPLACE INTO entries VALUES('" + key + "', 1, " +
           std::to_string(std::bit_cast<uint32_t>(value)) + ");";
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(StoredLimits, ValuesOutOfRangeAreShownWithinItAndNothingWraps) {
  test::TempDir dir;
  std::string data = dir.path().string();
  ASSERT_EQ(test::RunGame(data, test::FirstStart() + "quit\n", kClock).exit_code, 0);
  Poke(data + "/prefs.db",
       {{"Coins", 1000}, {"Diamonds", std::numeric_limits<int32_t>::min()}, {"Stars", kMost}}, {});
  Poke(data + "/save.db", {{"Level", 99}, {"LastRoom", 7}, {"Food18", kMost}, {"Food1", -5}},
       {{"ValueLiving", 250},
        {"ValueKitchen", 1e30f},
        {"ValueWc", std::numeric_limits<float>::infinity()},
        {"ValueBedroom", std::numeric_limits<float>::quiet_NaN()},
        {"LevelPrec", -5}});

  // At level 30 the shop opens on its last page, food 18 first.
  auto run = test::RunGame(data,
                           test::Restart() +
                               "dump\ntap-object KitchenButton\nwait 1\ntap-object "
                               "ShopButton\nwait 1\n"
                               "tap-object ShopItem18\nstep 2\ndump\nquit\n",
                           kClock + 60);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 2u) << run.out;
  for (const std::string& line : run.lines) {
    json dump = json::parse(line);
    SCOPED_TRACE(line.substr(0, 400));
    for (const char* balance : {"coins", "diamonds", "stars"}) EXPECT_GE(dump["wallet"][balance], 0);
    EXPECT_EQ(dump["wallet"]["diamonds"], 0);
    EXPECT_EQ(dump["wallet"]["stars"], kMost);
    for (const json& need : dump["needs"]) {
      ASSERT_TRUE(need.is_number()) << "a meter that is not a number";
      EXPECT_GE(need.get<double>(), 0);
      EXPECT_LE(need.get<double>(), 100);
    }
    EXPECT_EQ(dump["level"], 30);
    EXPECT_GE(dump["level_progress"].get<double>(), 0);
    EXPECT_LE(dump["room"].get<int>(), 4);
    for (const json& count : dump["stock"]) EXPECT_GE(count.get<int64_t>(), 0);
    EXPECT_EQ(dump["stock"][18], kMost);
  }
  EXPECT_EQ(json::parse(run.lines[1])["wallet"], json::parse(run.lines[0])["wallet"])
      << "a purchase that would overflow the stock was charged";
}

}  // namespace
