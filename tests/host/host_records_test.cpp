// The desktop host's records: analytics lines and the reminder schedule, and the messages they refuse.
#include "host/host_records.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Checks the text that goes into the desktop host's records by calling the two formatting
// functions directly, with no host or engine. The time is passed in, so each result is exact.
constexpr int64_t kNoon = 1780315200;  // 2026-06-01T12:00:00Z

TEST(HostRecords, AnalyticsSplitATwoPartEventAtItsFirstMarker) {
  json one = json::parse(game::AnalyticsLine(kNoon, "FlurryCall", "Scene***Kept"));
  EXPECT_EQ(one["event"], "Scene***Kept");  // a one-part event is taken whole
  json two = json::parse(game::AnalyticsLine(kNoon, "FlurryCall2", "A***B***C"));
  EXPECT_EQ(two["event"], "A");
  EXPECT_EQ(two["value"], "B***C");
  json unmarked = json::parse(game::AnalyticsLine(kNoon, "FlurryCall2", "NoMarker"));
  EXPECT_EQ(unmarked["event"], "NoMarker");
  EXPECT_TRUE(unmarked["value"].is_null());
  EXPECT_EQ(unmarked["t"], kNoon);
}

TEST(HostRecords, AScheduleGivesEachNeedItsDueTime) {
  // The first four fields are seconds left, the fifth is sleeping and the sixth is enabled. 86400
  // s is one day, hence the second need's date; -1 and inf give no due time.
  auto text = game::ReminderSchedule("60_86400_-1_inf_1_0", kNoon);
  ASSERT_TRUE(text);
  json s = json::parse(*text);
  EXPECT_EQ(s["sleeping"], true);
  EXPECT_EQ(s["enabled"], false);
  EXPECT_EQ(s["needs"][0]["due"], "2026-06-01T12:01:00Z");
  EXPECT_EQ(s["needs"][1]["due"], "2026-06-02T12:00:00Z");
  EXPECT_TRUE(s["needs"][2]["due"].is_null());  // never runs out
  EXPECT_TRUE(s["needs"][3]["due"].is_null());
}

TEST(HostRecords, MessagesNotOfTheSixFieldFormAreRefused) {
  // Covers wrong field counts, text for a number, flags other than 0 and 1, an empty field, a
  // stray space and a decimal comma.
  for (const char* bad : {"", "1_2_3_4_0", "1_2_3_4_0_1_7", "a_2_3_4_0_1", "1_2_3_4_2_1", "1_2_3_4_0_yes",
                          "1__3_4_0_1", "1_2_3_4 _0_1", "1,5_2_3_4_0_1"})
    EXPECT_FALSE(game::ReminderSchedule(bad, kNoon)) << bad;
}

}  // namespace
