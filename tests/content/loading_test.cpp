// The start of the game: the loading screen, its start button, the house behind it and the first launch.
#include <gtest/gtest.h>

#include <cmath>

#include "character/character_controll.h"
#include "content/scene_fixture.h"
#include "engine/animation/animator.h"
#include "engine/store/pref_store.h"

namespace {

class LoadingTest : public scene_test::SceneTest {
 protected:
  void StartGame() {
    E().LoadScene(content::kFirstScene);
    Step();
  }
};

TEST_F(LoadingTest, StartButtonAfterThreeSecondsAndHouseOnlyAfterTheTap) {
  StartGame();
  EXPECT_EQ(E().TargetFrameRate(), 30);
  StepSeconds(2.9);
  EXPECT_TRUE(Shown("LoadingMark"));
  EXPECT_FALSE(Shown("StartButton"));

  StepSeconds(0.2);
  EXPECT_FALSE(Shown("LoadingMark"));
  EXPECT_TRUE(Shown("StartButton"));

  // The house has loaded long ago; it waits for the tap.
  StepSeconds(10);
  EXPECT_EQ(E().ActiveSceneName(), "Loading");
  EXPECT_FALSE(E().IsSceneLoaded("Main"));

  Tap("StartButton");
  Step(2);
  EXPECT_EQ(E().ActiveSceneName(), "Main");
  EXPECT_FALSE(E().IsSceneLoaded("Loading"));
  EXPECT_EQ(host.Count("ShowStartInterstital"), 1);
}

// The loading screen reads, a few a frame, every picture and sound the house asks for as it is built,
// so the tap's frame reads none of them; the house itself waits for the tap.
TEST_F(LoadingTest, ThePlayTapReadsNoPictureOrSound) {
  StartGame();
  StepSeconds(3.1);
  EXPECT_FALSE(E().IsSceneLoaded("Main"));
  assets.reads.clear();
  Tap("StartButton");
  Step(2);  // the house's first frame, the intro's first launch
  ASSERT_EQ(E().ActiveSceneName(), "Main");
  std::string read;
  for (const std::string& path : assets.reads)
    if ((path.starts_with("art/") && !path.ends_with(".json")) || path.starts_with("sounds/"))
      read += "\n    \"" + path + "\",";
  EXPECT_EQ(read, "") << "add these to assets/preload_main.json";
}

TEST_F(LoadingTest, TheMarkTurnsClockwiseOnceASecond) {
  StartGame();
  eng::GameObject* mark = Object("LoadingMark");
  StepSeconds(0.25);
  // A quarter of a turn, clockwise (negative about the viewing axis), give or take the frame it starts in.
  float z = std::remainder(mark->LocalEuler().z, 360.0f);
  EXPECT_NEAR(z, -90, 8);
}

TEST_F(LoadingTest, FirstLaunchOpensTheIntroOverAFreshWallet) {
  StartGame();
  StepSeconds(3.1);
  Tap("StartButton");
  StepSeconds(1);

  EXPECT_TRUE(E().IsSceneLoaded("Intro"));
  EXPECT_EQ(PrefsSave::Coins, 50);
  EXPECT_EQ(PrefsSave::Diamonds, 10);
  EXPECT_EQ(PrefsSave::Stars, 10);
  EXPECT_EQ(PrefsSave::instance->CoinCount->text, "50");
  // The house's controls wait under the intro, and no banner covers the first run.
  EXPECT_FALSE(Shown("HUD"));
  EXPECT_FALSE(Shown("TopBar"));
  EXPECT_EQ(host.Count("ShowBanner"), 0);
}

TEST_F(LoadingTest, TheIntroEndsTheFirstRunWhenThePetHasJumpedOut) {
  StartGame();
  StepSeconds(3.1);
  Tap("StartButton");
  StepSeconds(2);  // the box has dropped in and waits

  Tap("IntroBox");
  EXPECT_EQ(RoomManager::instance->Main->CurrentState(0), "IntroEnd");
  StepSeconds(4);

  EXPECT_FALSE(E().IsSceneLoaded("Intro"));
  EXPECT_EQ(prefs->GetInt("IsTutorial", 0), 0);  // the step tutorial comes next and stores it
  EXPECT_EQ(prefs->GetInt("NotFirstLaunch", 0), 1);
  EXPECT_TRUE(Shown("HUD"));
  EXPECT_TRUE(Shown("LivingRoom"));
  EXPECT_EQ(host.Count("ShowBanner"), 0);
}

TEST_F(LoadingTest, ATapOnTheBoxAtOnceStillEndsTheIntro) {
  // The pet takes its intro moves 0.1 s after the scene opens; a quicker finger must not lock the house.
  for (int frame = 0; frame < 10; ++frame) {
    SCOPED_TRACE(frame);
    FreshStart();
    StartGame();
    StepSeconds(3.1);
    Tap("StartButton");
    while (!E().IsSceneLoaded("Intro")) Step();
    Step(frame);
    Tap("IntroBox");
    StepSeconds(4);
    EXPECT_FALSE(E().IsSceneLoaded("Intro"));
    EXPECT_TRUE(Shown("HUD"));
  }
}

TEST_F(LoadingTest, ABoxTappedTwiceEndsTheIntroOnce) {
  StartGame();
  StepSeconds(3.1);
  Tap("StartButton");
  StepSeconds(2);
  Tap("IntroBox");
  StepSeconds(0.3);
  Tap("IntroBox");
  // The lid keeps flying: a second tap does not start the box's end again.
  eng::Animator* box = Object("IntroBox")->Get<eng::Animator>();
  EXPECT_EQ(box->CurrentStateName(0), "IntroEndBox");
  EXPECT_GT(box->NormalizedTime(0), 0.25f);
}

}  // namespace
