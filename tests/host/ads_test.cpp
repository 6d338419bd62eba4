// The advert facade: what reaches the host, the rewards of watched videos (and of reports that are not),
// banners, and the rating timer.
#include "host/host_house.h"
#include "host/rewards_receiver.h"

namespace {

using game::HostCall;

// Tests call the Ads facade, let the host answer or send its reports by hand, then read the calls
// the host recorded and the rewards the receiver got.
class AdsTest : public test::HostHouseTest {
 protected:
  void StartHouse() {
    FinishFirstRun();
    LoadHouse();
    // The pointer belongs to the house just loaded, so a test that restarts the game calls
    // StartHouse again before reading it.
    rewards = E().CreateObject("Rewards")->Add<test::RewardsReceiver>();
  }
  // Takes the calls away as it returns them, so each check sees only what came since the last one.
  std::vector<HostCall> Calls() { return host.TakeCalls(); }
  test::RewardsReceiver* rewards = nullptr;
};

TEST_F(AdsTest, EveryOperationReachesTheHostUnderItsName) {
  // In manual mode the host answers nothing by itself, so only the calls made here are recorded.
  host.mode = game::AnswerMode::Manual;
  StartHouse();
  // Drops what the house sent while loading, which would otherwise land in the first comparison.
  host.TakeCalls();
  struct Case {
    void (*call)();
    HostCall expected;
  };
  // The names and their spelling are what the host receives: RateIt arrives as Rate, and the two
  // arguments of Flurry2 are joined by three asterisks. An operation without an argument sends an
  // empty one.
  const Case cases[] = {
      {[] { Ads::ShowBanner("UP"); }, {"ShowBanner", "UP"}},
      {[] { Ads::HideBanner(); }, {"HideBanner", ""}},
      {[] { Ads::ShowInterstitial(); }, {"ShowInterstitial", ""}},
      {[] { Ads::ShowStartInterstital(); }, {"ShowStartInterstital", ""}},
      {[] { Ads::HaveWW(); }, {"HaveWW", ""}},
      {[] { Ads::ShowVideo("Gift"); }, {"ShowVideo", "Gift"}},
      {[] { Ads::ShowExitPanel(); }, {"ShowExitPanel", ""}},
      {[] { Ads::RateIt(); }, {"Rate", ""}},
      {[] { Ads::Share(); }, {"Share", ""}},
      {[] { Ads::Flurry("TaskCollected"); }, {"FlurryCall", "TaskCollected"}},
      {[] { Ads::Flurry2("Scene", "Bathroom"); }, {"FlurryCall2", "Scene***Bathroom"}},
      {[] { Ads::SendNotif("1_2_3_4_0_1"); }, {"SendNotif", "1_2_3_4_0_1"}},
      {[] { Ads::MoveToBack(); }, {"moveToBack", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.method);
    c.call();
    EXPECT_EQ(host.TakeCalls(), (std::vector<HostCall>{c.expected}));
  }
}

TEST_F(AdsTest, BannersAreNeverAskedForBeforeTheFirstRunEnds) {
  // LoadHouse is used instead of StartHouse, which would finish the first run. NotFirstLaunch
  // alone is not enough; the banner passes once IsTutorial is set too.
  E().Prefs().SetInt("NotFirstLaunch", 1);
  LoadHouse();
  Ads::ShowBanner("UP");
  EXPECT_TRUE(Calls().empty());
  E().Prefs().SetInt("IsTutorial", 1);
  Ads::ShowBanner("UP");
  EXPECT_EQ(Calls(), (std::vector<HostCall>{{"ShowBanner", "UP"}}));
}

TEST_F(AdsTest, AVideoIsReadyOnlyOnceTheHostSaysSo) {
  StartHouse();
  // Set by hand to stand for an old offer, so that the withdrawal can be seen.
  Ads::IHaveWW = true;
  Ads::HaveWW();
  EXPECT_FALSE(Ads::IHaveWW);  // asking again withdraws the old offer
  Play(1);
  EXPECT_TRUE(Ads::IHaveWW);
  // Showing the video uses the offer up; another has to be asked for.
  Ads::ShowVideo("Gift");
  EXPECT_FALSE(Ads::IHaveWW);
}

TEST_F(AdsTest, AWatchedVideoPaysThePartThatAskedForIt) {
  struct Case {
    const char* video;
    std::vector<std::string> paid;
  };
  // A video with no reward, such as Cooking, pays nothing, but its end is still counted.
  const Case cases[] = {
      {"MiniGame", {"CollectContinue"}},
      {"Gift", {"SpinnerED 1"}},
      {"SleepPotionAd", {"CollectPotion"}},
      {"Cooking", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.video);
    RestartGame();
    StartHouse();
    Ads::ShowVideo(c.video);
    EXPECT_TRUE(rewards->got.empty());  // nothing before the host's report
    Play(2);
    EXPECT_EQ(rewards->got, c.paid);
    EXPECT_EQ(TakeCalls("FlurryCall2"),
              (std::vector<HostCall>{{"FlurryCall2", std::string("VideoEnded***") + c.video}}));
  }
}

TEST_F(AdsTest, ReportsOfVideosNobodyWatchedPayNothing) {
  host.mode = game::AnswerMode::Manual;
  StartHouse();
  // Sends the report as an engine message to the Ads object, so any name or type of argument can
  // be tried.
  auto report = [this](const eng::MessageArg& arg) { E().SendMessage("Ads", "VideoEndedGood", arg); };
  report(std::string("MiniGame"));  // never asked for
  Ads::ShowVideo("MiniGame");
  // The name must match exactly, including case and a trailing space. A wrong report does not use
  // up the request either: the right name still pays afterwards.
  for (const char* wrong : {"minigame", "MINIGAME", "MiniGame ", "", "Gift", "MiniGame\xff\xfe\x01"})
    report(std::string(wrong));
  report(42);
  report(eng::MessageArg{});
  EXPECT_TRUE(rewards->got.empty());
  report(std::string("MiniGame"));
  report(std::string("MiniGame"));  // reported twice, paid once
  EXPECT_EQ(rewards->got, std::vector<std::string>{"CollectContinue"});
  // One report before the request, six wrong names, two arguments that are no string and two right
  // ones: 1 + 6 + 2 + 2 = 11.
  EXPECT_EQ(TakeCalls("FlurryCall2").size(), 11u);  // every report is still counted
  // An exit answer nobody asked for, or a ready video nobody asked about, pays nothing either.
  E().SendMessage("Ads", "NoExitPanelAd", std::string("garbage"));
  E().SendMessage("Ads", "SetVideoTrue", 7);
  EXPECT_EQ(rewards->got.size(), 1u);
}

TEST_F(AdsTest, AScriptCanAnswerInManualMode) {
  host.mode = game::AnswerMode::Manual;
  StartHouse();
  Ads::HaveWW();
  Ads::ShowVideo("Gift");
  // Three seconds pass without an answer, so the reward below can come only from the message.
  Play(3);
  EXPECT_FALSE(Ads::IHaveWW);
  EXPECT_TRUE(rewards->got.empty());
  E().SendMessage("Ads", "VideoEndedGood", std::string("Gift"));
  EXPECT_EQ(rewards->got, std::vector<std::string>{"SpinnerED 1"});
}

TEST_F(AdsTest, TheRatingPromptIsAllowedAfterTheTimerOfTheRun) {
  struct Case {
    int first_entry_ever;
    int seconds;
  };
  // With firstEntryEver at 1 the wait is 64 s, at 0 it is 89 s; the pref turns to 1 only when the
  // timer ends.
  for (const Case& c : {Case{1, 64}, Case{0, 89}}) {
    SCOPED_TRACE(c.seconds);
    RestartGame();
    E().Prefs().SetInt("firstEntryEver", c.first_entry_ever);
    StartHouse();  // the timer starts at the facade's first frame
    // Stops one frame short, for example 64 * 30 - 1 = 1919, so the single step after it proves
    // the exact frame.
    Step(c.seconds * 30 - 1);
    EXPECT_FALSE(Ads::CanShowRateOnBack);
    EXPECT_EQ(E().Prefs().GetInt("firstEntryEver"), c.first_entry_ever);
    Step();
    EXPECT_TRUE(Ads::CanShowRateOnBack);
    EXPECT_EQ(E().Prefs().GetInt("firstEntryEver"), 1);
  }
}

TEST_F(AdsTest, TheRatingTimerRunsOncePerRunAndOnlyAfterTheIntro) {
  LoadHouse();  // a first start: neither the intro nor the tutorial is over
  EXPECT_FALSE(Ads::IsCoroutineRunning);
  StepSeconds(30);
  E().Prefs().SetInt("NotFirstLaunch", 1);
  // The 30 s before this message do not count, as the timer had not started.
  E().SendMessage("Ads", "CallTimerForBack");
  EXPECT_TRUE(Ads::IsCoroutineRunning);
  StepSeconds(30);
  Ads::CallTimerForBack();  // again after the tutorial: no second timer, no restart
  // 2670 frames for 89 s, less the 900 already played, less one: 1769. A restart by the second
  // call would make the flag come 900 frames late.
  Step(89 * 30 - 30 * 30 - 1);
  EXPECT_FALSE(Ads::CanShowRateOnBack);
  Step();
  EXPECT_TRUE(Ads::CanShowRateOnBack);
}

TEST_F(AdsTest, TheRatingPromptComesAtMostOncePerRun) {
  StartHouse();
  Ads::RateOnBack();
  EXPECT_TRUE(Calls().empty());
  // Set by hand instead of playing through the timer. Of the two calls that follow only one
  // reaches the host, with its count.
  Ads::CanShowRateOnBack = true;
  Ads::RateOnBack();
  Ads::RateOnBack();
  EXPECT_EQ(Calls(), (std::vector<HostCall>{{"RateOnBack", ""}, {"FlurryCall", "RateOnBack_Vantor"}}));
}

// The game played and its best score wait for the house's result check (this house has no task board).
TEST_F(AdsTest, TheHouseKeepsTheMiniGameValuesForItsResultCheck) {
  // Set before the house loads: the first two must survive the start, while PromoPanelShowed must
  // be cleared by it.
  Ads::CurrectMiniGame = 3;
  Ads::HowMuchPoints = 120;
  Ads::PromoPanelShowed = true;
  StartHouse();
  EXPECT_EQ(Ads::CurrectMiniGame, 3);
  EXPECT_EQ(Ads::HowMuchPoints, 120);
  EXPECT_FALSE(Ads::PromoPanelShowed);
}

TEST_F(AdsTest, WithoutAHostNothingIsCalledButTheFlagsStillMove) {
  // Must come before RestartGame, so that the new game starts without a host.
  with_host = false;
  RestartGame();
  StartHouse();
  Ads::IHaveWW = true;
  Ads::HaveWW();
  EXPECT_FALSE(Ads::IHaveWW);
  Ads::ShowVideo("Gift");
  Ads::Flurry("TaskCollected");
  Play(2);
  EXPECT_TRUE(rewards->got.empty());
  EXPECT_TRUE(host.TakeCalls().empty());
}

}  // namespace
