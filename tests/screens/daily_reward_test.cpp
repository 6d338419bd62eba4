// The daily reward as a returning player meets it: which day is offered after how long, and what a claim
// pays.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "content/scene_fixture.h"
#include "engine/store/save_store.h"
#include "engine/store/stamp.h"
#include "screens/ui_manager.h"
#include "state/prefs_save.h"

namespace {

class DailyRewardTest : public scene_test::SceneTest {
 protected:
  // The last offer `hours` ago (negative: in the future), on streak day `day`.
  void LastOffer(double hours, int day) {
    eng::ManualClock then(kStartMicros - static_cast<int64_t>(hours * 3600e6));
    prefs->SetString("sysStringDaily", eng::MakeStamp(then));
    prefs->Save();
    saves->Save("IsDaily", 1);
    saves->Save("CountDayCollection", day);
  }
  // A start of the house; true when the daily panel is up after it.
  bool Visit() {
    FinishedFirstRun();
    E().LoadScene("Main");
    StepSeconds(1.5);
    return Shown("DailyPanel");
  }
  void Restart() {
    Stop();
    SetUp();
  }
  int Day() { return saves->Load("CountDayCollection", -1); }
  std::optional<eng::Instant> Stamp() { return eng::ReadStamp(prefs->GetString("sysStringDaily", "")); }
};

TEST_F(DailyRewardTest, TheDayOfferedFollowsTheTimeAway) {
  struct Case {
    double hours;
    int stored_day;
    bool offered;
    int day;
  };
  const Case cases[] = {
      {23, 3, false, 3}, {24, 3, true, 4}, {25, 3, true, 4}, {47, 3, true, 4}, {48, 3, true, 1},
      {49, 3, true, 1},  {25, 7, true, 1}, {25, 0, true, 1}, {25, 9, true, 1}, {-5, 3, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hours << " h after day " << c.stored_day);
    FreshStart();
    LastOffer(c.hours, c.stored_day);
    EXPECT_EQ(Visit(), c.offered);
    EXPECT_EQ(Day(), c.day);
    // An offer moves the stamp to now; nothing else does.
    EXPECT_EQ(std::abs(eng::SecondsBetween(*Stamp(), eng::Now(clock))) < 10, c.offered);
  }
}

TEST_F(DailyRewardTest, ANewSaveIsOfferedDayOneAtOnceAndAClaimPaysIt) {
  EXPECT_TRUE(Visit());
  EXPECT_EQ(Day(), 1);
  EXPECT_EQ(saves->Load("IsDaily", 0), 1);
  EXPECT_TRUE(E().FindIncludingInactive("Day1")->Child(0)->ActiveSelf());  // today's mark
  EXPECT_FALSE(E().FindIncludingInactive("Day2")->Child(0)->ActiveSelf());
  const int32_t coins = PrefsSave::Coins;
  const int banners = host.Count("ShowBanner");
  // Taps as fast as frames come, also during the close: paid once.
  for (int t = 0; t < 3; ++t) Tap("DailyClaim");
  EXPECT_EQ(PrefsSave::Coins, coins + 20);
  StepSeconds(1);
  EXPECT_FALSE(Shown("DailyPanel"));
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_EQ(host.Count("ShowBanner"), banners + 1);
  EXPECT_EQ(prefs->GetInt("Coins", 0), coins + 20);
}

TEST_F(DailyRewardTest, ThePanelMarksTodayAndTicksTheDaysBefore) {
  LastOffer(25, 3);
  ASSERT_TRUE(Visit());
  for (int d = 1; d <= UIManager::kDays; ++d) {
    SCOPED_TRACE(d);
    eng::GameObject* day = E().FindIncludingInactive("Day" + std::to_string(d));
    EXPECT_EQ(day->Child(0)->ActiveSelf(), d == 4);                    // today's glow
    EXPECT_EQ(day->Child(1)->FindChild("Done")->ActiveSelf(), d < 4);  // the tick
  }
}

TEST_F(DailyRewardTest, ALostStampStartsAgainAtDayOne) {
  saves->Save("IsDaily", 1);
  saves->Save("CountDayCollection", 5);
  EXPECT_TRUE(Visit());
  EXPECT_EQ(Day(), 1);
  EXPECT_TRUE(Stamp().has_value());
}

TEST_F(DailyRewardTest, ASleepingPetLosesTheDaysReward) {
  LastOffer(25, 2);
  prefs->SetInt("IsSleeping", 1);
  EXPECT_FALSE(Visit());
  EXPECT_EQ(Day(), 3);
}

TEST_F(DailyRewardTest, NothingIsOfferedOverTheFirstRunTutorial) {
  prefs->SetInt("NotFirstLaunch", 1);
  E().LoadScene("Main");
  StepSeconds(1.5);
  EXPECT_FALSE(Shown("DailyPanel"));
  EXPECT_EQ(saves->Load("IsDaily", 0), 0);
}

TEST_F(DailyRewardTest, MovingTheClockBackAndForthPaysNothingExtra) {
  LastOffer(25, 3);
  EXPECT_TRUE(Visit());
  Tap("DailyClaim");
  const int32_t coins = PrefsSave::Coins;
  for (double shift : {-30.0, +30.0, +12.0}) {
    SCOPED_TRACE(shift);
    Restart();
    clock.Advance(shift * 3600);
    EXPECT_FALSE(Visit());
    EXPECT_EQ(Day(), 4);
  }
  EXPECT_EQ(PrefsSave::Coins, coins);
}

}  // namespace
