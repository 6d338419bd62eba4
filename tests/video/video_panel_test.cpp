// The tutorial video panel in the real house, over the three-second test clip.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/scene_fixture.h"
#include "engine/audio/audio_system.h"
#include "engine/store/save_store.h"
#include "engine/video/video_player.h"
#include "house/tutorial_manager.h"
#include "screens/ui_manager.h"
#include "screens/video_control.h"
#include "services/enum_control.h"
#include "state/level_manager.h"

namespace {

using What = EnumControl::What;

class VideoPanelTest : public scene_test::SceneTest {
 protected:
  void SetUp() override {
    std::ifstream in(std::string(PET_TEST_DATA_DIR) + "/video/colours.mp4", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    assets.overrides["video/tutorial.mp4"] = bytes.str();
    SceneTest::SetUp();
  }

  // What the settings panel's tutorial button does.
  VideoControl* Open(bool looping = false) {
    VideoControl* v = VideoControl::instance.get();
    v->Default = UIManager::instance->DefaultVideo;
    v->Video->isLooping = looping;
    EXPECT_TRUE(v->EDPanel(1));
    return v;
  }
  float Volume(const char* group) {
    float db = 1;
    E().Audio().Group(group).GetFloat("Volume", db);
    return db;
  }
  bool Birthday() { return E().IsSceneLoaded("Birthday"); }
};

TEST_F(VideoPanelTest, AShowingSilencesTheHouseHoldsItAndGivesItBackOnce) {
  StartHouse();
  VideoControl* v = Open();
  EXPECT_EQ(Volume("Music"), -80);
  EXPECT_EQ(Volume("Effects"), -80);
  EXPECT_EQ(EnumControl::CurrectState, What::UI);
  StepSeconds(0.35);
  EXPECT_TRUE(Shown("TutorialVideoScreen"));
  EXPECT_TRUE(v->Video->IsPlaying());
  // InUI from the panel's showing to the end of the video, every frame.
  bool held = true;
  for (int f = 0; f < 85; ++f) {
    Step();
    held = held && UIManager::InUI && EnumControl::CurrectState == What::UI;
  }
  EXPECT_TRUE(held);
  StepSeconds(3.5);  // the video's end, then the 0.8 s close
  EXPECT_FALSE(Shown("TutorialVideoScreen"));
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_EQ(Volume("Music"), 0);
  EXPECT_EQ(Volume("Effects"), 0);
  EXPECT_TRUE(Birthday());
  EXPECT_EQ(saves->Load("FirstTimeBirthday", 0), 1);
}

TEST_F(VideoPanelTest, FromTheSettingsButtonTheHouseIsHeldForTheWholeShowing) {
  saves->Save("FirstTimeBirthday", 1);
  StartHouse();
  UIManager::instance->GoToTut();
  bool held = true, shown = false;
  for (int f = 0; f < 30 * 4; ++f) {
    Step();
    shown = shown || Shown("TutorialVideoScreen");
    if (shown && VideoControl::instance->IsShowing()) held = held && UIManager::InUI;
  }
  EXPECT_TRUE(shown);
  EXPECT_TRUE(held);
  StepSeconds(2);
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_EQ(EnumControl::CurrectState, What::None);
}

TEST_F(VideoPanelTest, OnlyTheFirstOneShotClosingStartsTheBirthday) {
  saves->Save("FirstTimeBirthday", 1);
  StartHouse();
  Open();
  StepSeconds(4.5);
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_FALSE(Birthday());
}

TEST_F(VideoPanelTest, ASwitchThatIsOffStaysSilentAfterTheClose) {
  StartHouse();
  UIManager::IsSound = false;
  Open();
  StepSeconds(4.5);
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_EQ(Volume("Music"), -80);
  EXPECT_EQ(Volume("Effects"), 0);
}

TEST_F(VideoPanelTest, APausedGameKeepsThePanelOpenPastTheVideosLength) {
  StartHouse();
  VideoControl* v = Open();
  StepSeconds(1);
  E().SetTimeScale(0);
  StepSeconds(6);
  EXPECT_TRUE(Shown("TutorialVideoScreen"));
  EXPECT_TRUE(UIManager::InUI);
  E().SetTimeScale(1);
  StepSeconds(2);
  EXPECT_TRUE(UIManager::InUI);  // 0.7 s of game time had passed before the pause
  StepSeconds(2);
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_FALSE(v->IsShowing());
}

TEST_F(VideoPanelTest, ALoopingVideoPlaysUntilTheCloseButtonAndStartsNoBirthday) {
  StartHouse();
  VideoControl* v = Open(/*looping=*/true);
  StepSeconds(10);
  EXPECT_TRUE(v->Video->IsPlaying());
  EXPECT_TRUE(UIManager::InUI);
  Tap("TutorialVideoClose");
  StepSeconds(1);
  EXPECT_FALSE(v->IsShowing());
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_EQ(EnumControl::CurrectState, What::None);
  EXPECT_FALSE(Birthday());
  EXPECT_EQ(saves->Load("FirstTimeBirthday", 0), 0);
}

TEST_F(VideoPanelTest, TheCloseButtonEndsAOneShotEarly) {
  StartHouse();
  Open();
  StepSeconds(1);
  Tap("TutorialVideoClose");
  Tap("TutorialVideoClose");  // a second tap while it closes changes nothing
  StepSeconds(1);
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_TRUE(Birthday());
}

// The intro's end: a new save's video is followed by the step tutorial, and the birthday comes once,
// with the level-up that the tutorial's end brings.
TEST_F(VideoPanelTest, TheFirstClosingOfANewSaveStartsTheTutorialAndTheBirthdayComesOnceAfterIt) {
  StartHouse();
  prefs->SetInt("IsTutorial", 0);  // as the intro's end leaves it
  const int level = LevelManager::Level;

  Open();
  StepSeconds(4.5);
  EXPECT_FALSE(Birthday());
  ASSERT_TRUE(TutorialManager::instance);
  EXPECT_EQ(saves->Load("FirstTimeBirthday", 0), 1);
  Tap("SkipTutorial");
  StepSeconds(20);
  EXPECT_EQ(LevelManager::Level, level + 1);  // one birthday, one level-up
  Tap("LevelUpClose");
  StepSeconds(1);
  Open();  // from the settings later: no birthday again
  StepSeconds(4.5);
  EXPECT_FALSE(Birthday());
  EXPECT_FALSE(UIManager::InUI);
}

TEST_F(VideoPanelTest, AFailedOpenLeavesTheHouseSoundAndGoesOn) {
  assets.overrides["video/tutorial.mp4"] = "not a video";
  StartHouse();
  VideoControl* v = VideoControl::instance.get();
  v->Default = UIManager::instance->DefaultVideo;
  EXPECT_FALSE(v->EDPanel(1));
  EXPECT_TRUE(log.Contains("Can't play video"));
  EXPECT_EQ(Volume("Music"), 0);
  EXPECT_EQ(Volume("Effects"), 0);
  EXPECT_EQ(EnumControl::CurrectState, What::None);
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_FALSE(Shown("TutorialVideoScreen"));
  StepSeconds(0.5);
  EXPECT_TRUE(Birthday());  // the first run goes on
}

}  // namespace
