// The desktop host: its panels in the game's interface, its timings, its records and the permission.
#include <nlohmann/json.hpp>

#include "engine/render/renderer.h"
#include "engine/ui/ui_rect.h"
#include "host/desktop_host.h"
#include "host/host_house.h"
#include "host/rewards_receiver.h"
#include "screens/ui_manager.h"

namespace {

using nlohmann::json;

// Drives the desktop host through the game's own calls and checks what the player sees and what
// gets written. The fixture puts this host in the engine's place for one, attaches it so that it
// can show its panels, and runs frames in which the host's answers are delivered before each step.
// Answers come back as messages to engine objects, where receivers note them. Files stay in
// memory: appended lines gather under their name, while a write replaces the whole text, so a test
// can parse back exactly what was recorded.
class MemoryFiles : public game::HostFiles {
 public:
  void Append(const std::string& name, const std::string& line) override { lines[name].push_back(line); }
  void Write(const std::string& name, const std::string& text) override { files[name] = text; }
  std::map<std::string, std::vector<std::string>> lines;
  std::map<std::string, std::string> files;
};

// The order of set-up matters: the host is chosen before the base set-up runs, and it is attached
// once the engine exists, because a call made before that throws.
class Desktop : public test::HostHouseTest {
 protected:
  void SetUp() override {
    other_host = &desktop;
    HouseTestWith::SetUp();
    desktop.Attach(E());
    FinishFirstRun();
    LoadHouse();
    rewards = E().CreateObject("Rewards")->Add<test::RewardsReceiver>();
  }
  // Frames as the desktop app runs them: the host's answers first.
  void Run(double seconds) {
    // Adding 0.5 before the cut to int rounds to the nearest frame, so a quotient such as 5.9999
    // gives 6 frames and not 5.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
      desktop.DeliverAnswers(E());
      Step();
    }
  }
  // An absent object and one hidden by an inactive parent both count as not shown. The search
  // includes inactive objects because a closed panel is still there.
  bool Shown(const char* name) {
    eng::GameObject* o = E().FindIncludingInactive(name);
    return o && o->ActiveInHierarchy();
  }
  // A finger tap on the middle of an object, as the player would.
  void Tap(const char* name) {
    eng::Vec2 corners[4];
    E().Find(name)->Get<eng::UIRect>()->ScreenCorners(corners);
    // Corners 0 and 2 are opposite, so their average is the middle. Dividing by the view size
    // gives the fraction that pointer events carry: x from 100 to 300 in a view 1000 wide becomes
    // 0.2.
    eng::Vec2 mid{(corners[0].x + corners[2].x) / 2 / E().Render().ViewWidth(),
                  (corners[0].y + corners[2].y) / 2 / E().Render().ViewHeight()};
    eng::FrameInput press, release;
    press.pointer.push_back({eng::PointerEvent::Type::Press, mid});
    release.pointer.push_back({eng::PointerEvent::Type::Release, mid});
    // Press and release go in separate frames. These are plain steps, so no host answers are
    // delivered during a tap.
    Step(1, press);
    Step(1, release);
  }
  // Declared before the host that is built on it, so it is constructed first and destroyed last.
  MemoryFiles files;
  game::DesktopHost desktop{files};
  test::RewardsReceiver* rewards = nullptr;
};

TEST_F(Desktop, ARewardedVideoIsReadyTwoToFourSecondsAfterAsking) {
  Ads::HaveWW();
  Run(1.9);
  EXPECT_FALSE(Ads::IHaveWW);
  // The total is now 4.1 s, just past the longest wait, so the check holds wherever in the range
  // the delay falls.
  Run(2.2);
  EXPECT_TRUE(Ads::IHaveWW);
}

TEST_F(Desktop, AVideoWatchedToTheEndPaysAndOneClosedEarlyDoesNot) {
  Ads::ShowVideo("MiniGame");
  Run(0.1);
  EXPECT_TRUE(Shown("VideoAd"));
  Run(2.4);
  // At 0.1 + 2.4 = 2.5 s the bar is half full, which makes the video five seconds long. It has
  // closed and paid by the check at 5.1 s.
  EXPECT_NEAR(E().Find("Progress")->Get<eng::Image>()->fill_amount, 0.5f, 0.02f);
  EXPECT_TRUE(rewards->got.empty());
  Run(2.6);
  EXPECT_FALSE(Shown("VideoAd"));
  EXPECT_EQ(rewards->got, std::vector<std::string>{"CollectContinue"});

  Ads::ShowVideo("MiniGame");
  Run(1);
  Tap("VideoAdCloseButton");
  EXPECT_FALSE(Shown("VideoAd"));
  // Runs well past the video's full length, so a payment left pending by the early close would
  // show up as a second entry.
  Run(6);
  EXPECT_EQ(rewards->got.size(), 1u);
}

TEST_F(Desktop, BannersAndToastsGoInAStripBesideTheViewWhereTheGameAsks) {
  std::vector<game::HostStrip> drawn;
  desktop.on_strip = [&](const game::HostStrip& strip) { drawn.push_back(strip); };
  Ads::ShowBanner("UP");
  desktop.Call("Rate", "");  // a toast takes the strip's text for a while
  Run(game::HostOverlay::kToastSeconds + 0.1);
  Ads::HideBanner();
  desktop.Call("Share", "");  // alone, at the bottom
  // The fields are whether the strip is shown, whether it is at the top, and its text. The exact
  // list also proves that the callback runs on a change and not on each frame. Hiding the banner
  // leaves its text in place.
  const std::vector<game::HostStrip> expected = {{true, true, "Banner ad"},
                                                 {true, true, "Thanks for rating us!"},
                                                 {true, true, "Banner ad"},
                                                 {false, false, "Banner ad"},
                                                 {true, false, "Shared with your friends"}};
  EXPECT_EQ(drawn, expected);
  EXPECT_FALSE(Shown("BannerAd"));  // nothing of it in the game's own view
}

TEST_F(Desktop, InterstitialsShowAsLabelledPanels) {
  Ads::ShowStartInterstital();
  Run(2);
  EXPECT_TRUE(Shown("InterstitialAd"));
  Run(1.1);
  EXPECT_FALSE(Shown("InterstitialAd"));
  Ads::ShowInterstitial();  // asked again at the next room change: capped, as ad networks do
  Run(0.1);
  EXPECT_FALSE(Shown("InterstitialAd"));

  // The cap is measured on the test clock, so moving it on by the whole interval allows the next
  // panel without running frames.
  clock.Advance(game::DesktopHost::kInterstitialEverySeconds);
  Ads::ShowInterstitial();
  Run(2);
  clock.Advance(game::DesktopHost::kInterstitialEverySeconds);
  Ads::ShowInterstitial();  // a second one: the first one's timer must not close it
  // A panel closes by itself between 2 and 3.1 s. The first was 2 s old when the second was asked
  // for, so its timer would run out within these two seconds.
  Run(2);
  EXPECT_TRUE(Shown("InterstitialAd"));
  Run(1.1);
  EXPECT_FALSE(Shown("InterstitialAd"));
  clock.Advance(game::DesktopHost::kInterstitialEverySeconds);
  Ads::ShowInterstitial();
  Run(0.5);
  Tap("InterstitialCloseButton");
  EXPECT_FALSE(Shown("InterstitialAd"));
}

TEST_F(Desktop, AnalyticsEventsBecomeJsonLines) {
  Ads::Flurry("TaskCollected");
  Ads::Flurry2("VideoEnded", "Gift");
  // The byte 0xff cannot occur in UTF-8, and the JSON library's default output throws on it. The
  // line must still be written and still parse.
  Ads::Flurry2("Odd", "bad \xff utf-8");
  const auto& lines = files.lines["analytics.jsonl"];
  ASSERT_EQ(lines.size(), 3u);
  json first = json::parse(lines[0]), second = json::parse(lines[1]);
  EXPECT_EQ(first["t"], clock.NowUnixMicros() / 1000000);
  EXPECT_EQ(first["event"], "TaskCollected");
  EXPECT_TRUE(first["value"].is_null());
  EXPECT_EQ(second["event"], "VideoEnded");
  EXPECT_EQ(second["value"], "Gift");
  EXPECT_NO_THROW(json::parse(lines[2]));
}

TEST_F(Desktop, RemindersAreWrittenAsAScheduleOfUtcInstants) {
  // Sets the rate at which the second need runs down. With it the schedule gives that need 5000
  // seconds.
  ValueManager::instance->RoomValues[1].RemovePer = 0.01f;
  NotificationManager::SetNotifs();
  json schedule = json::parse(files.files.at("reminders.json"));
  EXPECT_EQ(schedule["enabled"], UIManager::IsNotif);
  EXPECT_EQ(schedule["sleeping"], false);
  const json& kitchen = schedule["needs"][1];
  EXPECT_EQ(kitchen["need"], "kitchen");
  EXPECT_DOUBLE_EQ(kitchen["seconds_left"].get<double>(), 5000);
  // The test clock started at 2026-06-01T12:00:00Z a few frames ago; 5000 s later is 13:23:20.
  ASSERT_EQ(clock.NowUnixMicros() / 1000000, kStartMicros / 1000000);
  EXPECT_EQ(schedule["written"], "2026-06-01T12:00:00Z");
  EXPECT_EQ(kitchen["due"], "2026-06-01T13:23:20Z");

  // Emptied so that a refused message can be told from the earlier schedule: it must write nothing
  // and leave a log line.
  files.files.clear();
  desktop.Call("SendNotif", "garbage");
  EXPECT_TRUE(files.files.empty());
  EXPECT_TRUE(log.Contains("Reminders not scheduled"));
}

TEST_F(Desktop, TheMicrophoneIsAllowedWhenTheDesktopHasOne) {
  auto* permission = E().CreateObject("PermissionsForTalking")->Add<test::PermissionReceiver>();
  for (bool device : {false, true}) {
    // Changed while the host is attached, so the device must be looked up at each question. The
    // direct question is answered at once, the request by a later message carrying the text "true"
    // or "false".
    desktop.has_capture_device = device;
    EXPECT_EQ(desktop.CallBool("HasAudioRecordingPremission"), device);
    desktop.Call("RequestAudioRecordingPremission", "");
    Run(0.1);
    EXPECT_EQ(permission->answers.back(), device ? "true" : "false");
  }
}

TEST_F(Desktop, RatingSharingAndGoingToTheBackground) {
  int minimised = 0;
  desktop.on_move_to_back = [&] { ++minimised; };
  Ads::MoveToBack();
  EXPECT_EQ(minimised, 1);
  Ads::RateIt();
  EXPECT_EQ(desktop.Strip().text, "Thanks for rating us!");
  Run(1.5);
  Ads::Share();  // a new toast keeps its own time
  // The first toast is now 2.5 s old and the second 1 s. The strip is still shown, so the first
  // toast's end did not take the second one away; it goes by 2.1 s of its own.
  Run(1);
  EXPECT_TRUE(desktop.Strip().shown);
  EXPECT_EQ(desktop.Strip().text, "Shared with your friends");
  Run(1.1);
  EXPECT_FALSE(desktop.Strip().shown);
}

TEST_F(Desktop, TheOverlayStaysAcrossSceneChanges) {
  E().LoadScene("MiniGame");
  Run(0.1);
  Ads::ShowInterstitial();
  // Checked without running a frame: the panel opens inside the call itself.
  EXPECT_TRUE(Shown("InterstitialAd"));
}

// Uses no fixture, since the exception must come before an engine is needed.
TEST(DesktopHostAlone, ACallBeforeAttachSaysWhatToDo) {
  MemoryFiles files;
  game::DesktopHost desktop{files};
  EXPECT_THROW(desktop.Call("HaveWW", ""), std::logic_error);
}

}  // namespace
