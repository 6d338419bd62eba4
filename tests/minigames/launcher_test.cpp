// The mini-game panel over the house: the toy box opens it, it remembers itself open for the return
// from a game, the toy box's hint ends, and the advertisement rotates and opens its app.
#include <gtest/gtest.h>

#include "content/scene_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/store/save_store.h"
#include "engine/ui/text.h"
#include "house/house_state.h"
#include "screens/games.h"
#include "screens/ui_manager.h"

namespace {

class LauncherTest : public scene_test::SceneTest {
 protected:
  void OpenFromToyBox() {
    StartHouse();
    Tap("ToyBox");
    StepSeconds(1);
    ASSERT_TRUE(Shown("MiniGameWindow"));
  }
  std::string Advert() { return E().FindIncludingInactive("AdvertText")->Get<eng::Text>()->text; }
};

TEST_F(LauncherTest, TheToyBoxOpensItAndTheHintEndsASecondLater) {
  OpenFromToyBox();
  EXPECT_TRUE(UIManager::InUI);
  EXPECT_EQ(saves->Load("MiniGame", 0), 1) << "the house reopens on it after a game";
  EXPECT_FALSE(game::HintDone(0, 0)) << "a second after the panel showed";
  StepSeconds(1);
  EXPECT_TRUE(game::HintDone(0, 0));

  // A tile only for a game that is built.
  const char* kHouseGames[] = {"Shooter",     "BubbleBlast",  "CrossRoad",    "HopGame",
                               "Spiral Cake", "Space Ranger", "Jumping Ring", "Flying Fruit"};
  int tiles = 0;
  for (const char* scene : kHouseGames) {
    SCOPED_TRACE(scene);
    const bool built = minigames::FindMiniGame(scene) != nullptr;
    EXPECT_EQ(Shown(std::string(scene) + "Tile"), built);
    tiles += built;
  }
  EXPECT_EQ(Shown("MiniGamesSoon"), tiles == 0);

  Tap("MiniGameClose");
  StepSeconds(1);
  EXPECT_FALSE(Shown("MiniGameWindow"));
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_EQ(saves->Load("MiniGame", 1), 0);
}

TEST_F(LauncherTest, AClosedEarlyPanelEndsItsOpeningButNotItsClosing) {
  StartHouse();
  UIManager::instance->MiniGameED(1);
  StepSeconds(0.5);
  UIManager::instance->MiniGameED(0);
  StepSeconds(2);
  EXPECT_FALSE(game::HintDone(0, 0)) << "the opening's last step never came";
  EXPECT_FALSE(Shown("MiniGameWindow"));
  EXPECT_FALSE(UIManager::InUI);
}

TEST_F(LauncherTest, TheAdvertRotatesEveryTenSecondsAndOpensTheAppShown) {
  OpenFromToyBox();
  const std::string first = Advert();
  ASSERT_FALSE(first.empty());
  StepSeconds(9);
  EXPECT_EQ(Advert(), first);
  StepSeconds(1.5);
  const std::string second = Advert();
  EXPECT_NE(second, first);
  Tap("MiniGameAdvert");
  ASSERT_EQ(host.links.size(), 1u);
  EXPECT_EQ(host.links[0], UIManager::instance->OtherGamess[UIManager::instance->countimg].UrlTo);

  Tap("MiniGameClose");
  StepSeconds(25);
  EXPECT_EQ(Advert(), second) << "the close stopped the rotation";
}

}  // namespace

// The frame's finger on a game's start screen points up at that game's own play button, wherever it sits.
TEST_F(LauncherTest, TheStartHintSitsJustBelowTheGamesPlayButton) {
  const std::pair<const char*, const char*> kGames[] = {
      {"Shooter", "PlayButton"},   {"BubbleBlast", "PlayButton"}, {"Flying Fruit", "PlayButton"},
      {"CrossRoad", "CrossPlay"},  {"Spiral Cake", "SpiralPlay"}, {"Space Ranger", "FrogPlay"},
      {"Jumping Ring", "RingPlay"}};
  for (const auto& [scene, play] : kGames) {
    SCOPED_TRACE(scene);
    OpenFromToyBox();
    Tap(std::string(scene) + "Tile");
    StepSeconds(2);
    ASSERT_TRUE(Shown(play));
    ASSERT_TRUE(Shown("StartHint"));
    eng::Vec2 button = ScreenPoint(*Object(play));
    eng::Vec2 finger = ScreenPoint(*Object("StartHintFinger"));
    EXPECT_LT(std::abs(finger.x - button.x), 0.15f);
    EXPECT_GT(finger.y - button.y, 0.03f) << "below the button";
    EXPECT_LT(finger.y - button.y, 0.12f) << "close enough to point at it";
  }
}

// The games without a sound player of the frame's still play the mini-game music from their start screen.
TEST_F(LauncherTest, TheTapAndFlingGamesPlayTheMiniGameMusic) {
  for (const char* scene : {"Spiral Cake", "Space Ranger", "Jumping Ring"}) {
    SCOPED_TRACE(scene);
    OpenFromToyBox();
    Tap(std::string(scene) + "Tile");
    StepSeconds(2);
    eng::AudioSource* music = Object("MiniGameMusic")->Get<eng::AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->loop);
  }
}
