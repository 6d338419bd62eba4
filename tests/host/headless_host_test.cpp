// The headless host: its record of calls and its answers, delivered between frames.
#include "host/headless_host.h"
#include "host/rewards_receiver.h"
#include "support/engine_fixture.h"

namespace {

using game::HostCall;

// What the advert facade hears, by method.
class AdsReceiver : public eng::Component {
 public:
  // Keeps method and argument in order of arrival, so a test can compare the whole exchange with
  // one list.
  std::vector<HostCall> heard;
  eng::Host* ask_again = nullptr;  // when set, a ready video is asked for at once
  void Heard(const char* method, const std::string& arg) { heard.push_back({method, arg}); }
  void SetVideoTrue(const std::string& a) {
    Heard("SetVideoTrue", a);
    // The new call is made while the host is still delivering, which puts its queue to the test:
    // the host must accept a call from inside its own delivery.
    if (ask_again) ask_again->Call("ShowVideo", "Gift");
  }
  void VideoEndedGood(const std::string& a) { Heard("VideoEndedGood", a); }
  void NoExitPanelAd(const std::string& a) { Heard("NoExitPanelAd", a); }
  // The engine finds a method by its name in this table. The entries are static, so the returned
  // span stays valid after the call.
  std::span<const eng::MessageEntry> Messages() const override {
    static const eng::MessageEntry entries[] = {
        eng::Message("SetVideoTrue", &AdsReceiver::SetVideoTrue),
        eng::Message("VideoEndedGood", &AdsReceiver::VideoEndedGood),
        eng::Message("NoExitPanelAd", &AdsReceiver::NoExitPanelAd),
    };
    return entries;
  }
};

// Works on the bare engine without the house. The test calls the host directly, and the two
// receivers sit on objects with the names to which the host addresses its answers.
class Headless : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ads = E().CreateObject("Ads")->Add<AdsReceiver>();
    permission = E().CreateObject("PermissionsForTalking")->Add<test::PermissionReceiver>();
  }
  game::HeadlessHost host;
  AdsReceiver* ads = nullptr;
  test::PermissionReceiver* permission = nullptr;
};

TEST_F(Headless, RecordsEveryCallInOrderUntilTaken) {
  host.mode = game::AnswerMode::Manual;
  host.Call("ShowBanner", "UP");
  // In manual mode the direct question gets false. It is recorded like the others, with an empty
  // argument, and opening a link is recorded under its own name too.
  EXPECT_FALSE(host.CallBool("HasAudioRecordingPremission"));
  host.OpenLink("https://example.org/privacy");
  host.Call("FlurryCall2", "Scene***Bath");
  EXPECT_EQ(host.TakeCalls(), (std::vector<HostCall>{{"ShowBanner", "UP"},
                                                     {"HasAudioRecordingPremission", ""},
                                                     {"OpenLink", "https://example.org/privacy"},
                                                     {"FlurryCall2", "Scene***Bath"}}));
  // Taking the calls empties the record, so a later look sees just what came after.
  EXPECT_TRUE(host.TakeCalls().empty());
}

TEST_F(Headless, AnswersAutomaticallyButOnlyBetweenFrames) {
  struct Case {
    const char* method;
    const char* arg;
    std::vector<HostCall> ads_hear;
    std::vector<std::string> permission_hears;
  };
  // A watched video hands back the argument it was asked with, which tells the game what to pay.
  // The last two calls expect silence. The mode is not set here, so the table also shows that
  // answering is the default.
  const Case cases[] = {
      {"HaveWW", "", {{"SetVideoTrue", ""}}, {}},
      {"ShowVideo", "FoodWV", {{"VideoEndedGood", "FoodWV"}}, {}},
      {"ShowExitPanel", "", {{"NoExitPanelAd", ""}}, {}},
      {"RequestAudioRecordingPremission", "", {}, {"true"}},
      {"ShowInterstitial", "", {}, {}},
      {"FlurryCall", "TaskCollected", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // The receivers outlive each case, so they are cleared to keep one case's answers out of the
    // next.
    ads->heard.clear();
    permission->answers.clear();
    host.Call(c.method, c.arg);
    EXPECT_TRUE(ads->heard.empty() && permission->answers.empty());  // never inside the caller's step
    host.DeliverAnswers(E());
    EXPECT_EQ(ads->heard, c.ads_hear);
    EXPECT_EQ(permission->answers, c.permission_hears);
    host.DeliverAnswers(E());
    EXPECT_EQ(ads->heard.size(), c.ads_hear.size());  // each answer once
  }
  EXPECT_TRUE(host.CallBool("HasAudioRecordingPremission"));
}

TEST_F(Headless, InManualModeNothingIsAnswered) {
  host.mode = game::AnswerMode::Manual;
  for (const char* m : {"HaveWW", "ShowVideo", "ShowExitPanel", "RequestAudioRecordingPremission"})
    host.Call(m, "");
  host.DeliverAnswers(E());
  EXPECT_TRUE(ads->heard.empty());
  EXPECT_TRUE(permission->answers.empty());
  // Manual mode holds back the answers but not the record: the four calls are still there to be
  // taken.
  EXPECT_EQ(host.TakeCalls().size(), 4u);
}

TEST_F(Headless, AnAnswerThatLeadsToAnotherCallIsAnsweredAtTheNextDelivery) {
  ads->ask_again = &host;
  host.Call("HaveWW", "");
  host.DeliverAnswers(E());
  // One entry after the first delivery: the call made during it waits for the next. Otherwise a
  // game that keeps asking could keep a single delivery going without end.
  EXPECT_EQ(ads->heard, (std::vector<HostCall>{{"SetVideoTrue", ""}}));
  host.DeliverAnswers(E());
  EXPECT_EQ(ads->heard.back(), (HostCall{"VideoEndedGood", "Gift"}));
}

TEST_F(Headless, GoingToTheBackgroundIsTheAppsCallback) {
  int moved = 0;
  host.on_move_to_back = [&] { ++moved; };
  host.Call("moveToBack", "");
  // The callback has run by the time the call returns, with no delivery in between. Manual mode
  // does not hold it back, as the second call shows.
  EXPECT_EQ(moved, 1);
  host.mode = game::AnswerMode::Manual;
  host.Call("moveToBack", "");
  EXPECT_EQ(moved, 2);
}

TEST_F(Headless, AnswersToObjectsThatAreGoneAreDroppedAndLogged) {
  E().Remove(&ads->Object());
  // Gives the engine a frame to complete the removal before an answer is addressed to the object.
  // The receiver pointer must not be used from here on.
  Step();
  host.Call("ShowVideo", "Gift");
  host.DeliverAnswers(E());
  // The log names the method that found no receiver, and the delivery itself does not throw.
  EXPECT_TRUE(log.Contains("VideoEndedGood"));
}

}  // namespace
