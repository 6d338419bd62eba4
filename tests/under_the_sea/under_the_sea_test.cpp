// Under the Sea reached from the playground short of stars: lanes, speed per swipe, the frozen pause,
// the rows' and rocks' pruning, a continue, and stars paid once.
#include <gtest/gtest.h>

#include "content/scene_fixture.h"
#include "minigames/frame/mini_game_control.h"
#include "minigames/under_the_sea/under_the_sea_character.h"
#include "minigames/under_the_sea/under_the_sea_manager.h"
#include "rooms/playground/play_ground_manager.h"
#include "services/ads.h"

namespace {

using State = MiniGameControl::MiniGmEnums;

class UnderTheSea : public scene_test::SceneTest {
 protected:
  // From the house into the playground with 10 stars, the roundabout's shortage into the game, a run.
  void StartRun() {
    // Written before the house starts, and the base of a later sum: 10 stars plus 3 earned make
    // 13. A failed ASSERT below leaves only this helper, and the calling test goes on.
    prefs->SetInt("Stars", 10);
    StartHouse();
    Tap("PlayGroundButton");
    StepSeconds(1);
    Tap("RoundaboutButtonBuy");
    StepSeconds(1);
    Tap("EarnStarsButton");
    StepSeconds(1.5);
    ASSERT_TRUE(E().IsSceneLoaded("UnderTheSea"));
    EXPECT_FALSE(PlayGroundManager::instance->AssetsToED->ActiveSelf()) << "the yard is hidden under the sea";
    Tap("SeaPlay");
    StepSeconds(1);
    ASSERT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
  }
  UnderTheSeaManager& Game() { return *UnderTheSeaManager::instance; }
  // Press, move and release go in separate frames, and equal ends make a tap. The further 0.2 s
  // gives the lane change time to finish before FishX is read.
  void Swipe(float from_x, float to_x) {
    for (auto [type, x] :
         {std::pair{eng::PointerEvent::Type::Press, from_x}, std::pair{eng::PointerEvent::Type::Move, to_x},
          std::pair{eng::PointerEvent::Type::Release, to_x}}) {
      eng::FrameInput in;
      in.pointer.push_back({type, {x, 0.6f}, 0});
      Step(1, in);
    }
    StepSeconds(0.2);
  }
  float FishX() { return Game().Character->LocalPosition().x; }
  // Coral leaves the fish alone: for runs that must last.
  void Untouchable() { Game().Character->Get<UnderTheSeaCharacter>()->SetEnabled(false); }
};

TEST_F(UnderTheSea, SwipesChangeLaneAndSpeedUpToTheCap) {
  StartRun();
  Untouchable();
  // Three right swipes from the middle: one lane, then refused, each still faster.
  for (int i = 0; i < 3; ++i) Swipe(0.3f, 0.7f);
  EXPECT_FLOAT_EQ(FishX(), sea::kLaneWidth);
  EXPECT_TRUE(log.Contains("WrongR"));
  // Only the first of the three swipes changed the lane, but the refused ones add their 0.05 too:
  // 1 + 3 × 0.05 = 1.15.
  EXPECT_NEAR(MiniGameControl::GameTimeScale(), 1.15, 1e-4);
  Swipe(0.7f, 0.3f);
  Swipe(0.7f, 0.3f);
  EXPECT_FLOAT_EQ(FishX(), -sea::kLaneWidth);
  Swipe(0.5f, 0.5f);  // a tap is a right swipe
  EXPECT_FLOAT_EQ(FishX(), 0);
  // Six swipes have been made so far (3 + 2 + 1), so this loop brings the count to 20. On paper 1
  // + 20 × 0.05 is already 2, yet the next check wants less, so it depends on how the steps are
  // summed.
  for (int i = 6; i < 20; ++i) Swipe(0.3f, 0.7f);
  EXPECT_LT(MiniGameControl::GameTimeScale(), 2);
  Swipe(0.3f, 0.7f);
  EXPECT_FLOAT_EQ(MiniGameControl::GameTimeScale(), 2) << "the 21st swipe reaches the cap";
  Swipe(0.3f, 0.7f);
  EXPECT_FLOAT_EQ(MiniGameControl::GameTimeScale(), 2);
}

TEST_F(UnderTheSea, ThePauseFreezesTheWorldAndTheResumeGivesTheSpeedBack) {
  StartRun();
  Untouchable();
  Swipe(0.3f, 0.7f);
  Swipe(0.3f, 0.7f);
  // Two swipes give about 1.1, so a resume that fell back to speed 1 would show.
  const double speed = MiniGameControl::GameTimeScale();
  const float fish = FishX();
  Tap("PauseButton");
  StepSeconds(1);
  ASSERT_EQ(MiniGameControl::CurrectMini, State::PauseMeny);
  const float track = Game().TrackZ;
  const size_t rows = Game().CaseForObj->Children().size();
  StepSeconds(5);
  EXPECT_EQ(Game().TrackZ, track);
  EXPECT_EQ(Game().CaseForObj->Children().size(), rows) << "no row spawns while paused";
  Tap("ResumeButton");
  StepSeconds(1);
  // A tap counts as a right swipe and the fish is already in the right-hand lane, so a tap leaking
  // through from the menu would show here, as 0.05 more speed, and not in FishX.
  EXPECT_EQ(MiniGameControl::GameTimeScale(), speed);
  EXPECT_EQ(FishX(), fish) << "the taps on the pause menu moved nothing";
  EXPECT_LT(Game().TrackZ, track);
}

TEST_F(UnderTheSea, ALongRunKeepsAtMostEightRowsAndThreeRocks) {
  StartRun();
  Untouchable();
  for (int i = 0; i < 20; ++i) {
    StepSeconds(3);
    EXPECT_LE(Game().CaseForObj->Children().size(), 9u);  // the ninth leaves at the end of the frame
    EXPECT_LE(Game().CaseForRock->Children().size(), 4u);
  }
  Step();
  size_t live_rows = 0;
  // Children() can still list rows marked for removal, so only the others are counted against the
  // exact limit of 8.
  for (eng::GameObject* r : Game().CaseForObj->Children()) live_rows += !r->IsRemoving();
  EXPECT_EQ(live_rows, 8u);
  EXPECT_LT(Game().TrackZ, -25) << "a minute of track went by";
}

TEST_F(UnderTheSea, StarsArePaidOnceAndAContinueRestartsAtSpeedOneWithTheScore) {
  StartRun();
  // Raises the speed above 1, so that finding speed 1 after the continue proves a reset.
  Swipe(0.3f, 0.7f);
  MiniGameControl::Points = 3;  // as if three stars were taken
  Game().GameOver();
  Game().PanelsControl->GameOverED(true, 0.1f);
  StepSeconds(1);
  ASSERT_EQ(MiniGameControl::CurrectMini, State::GameOver);
  prefs->SetInt("Coins", 100);
  // The house is already running, so the coins in memory are set along with the saved ones.
  PrefsSave::Coins = 100;
  Tap("PayContinueButton");
  StepSeconds(1.5);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
  EXPECT_EQ(MiniGameControl::GameTimeScale(), 1);
  EXPECT_EQ(MiniGameControl::Points, 3) << "the score is kept";
  EXPECT_TRUE(UnderTheSeaManager::CanStart);

  Tap("PauseButton");
  StepSeconds(1);
  Tap("ExitButton");
  StepSeconds(1.5);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::None);
  EXPECT_TRUE(Shown("SeaSplash")) << "the exit leads to the start screen";
  // The 10 stars from StartRun plus the 3 points; a second payment would make it 16.
  EXPECT_EQ(PrefsSave::Stars, 13);
  EXPECT_EQ(prefs->GetInt("Stars", 0), 13);

  Tap("SeaClose");
  StepSeconds(1.5);
  EXPECT_FALSE(E().IsSceneLoaded("UnderTheSea"));
  EXPECT_EQ(PrefsSave::Stars, 13) << "closing pays nothing more";
  EXPECT_EQ(E().Time().scale, 1);
  EXPECT_TRUE(Shown("PanelSelectItems")) << "back in the playground's hub";
  EXPECT_TRUE(Shown("StarCounter"));
}

TEST_F(UnderTheSea, TheTaskBoardsRequestGoesStraightIntoTheGame) {
  StartHouse();
  // Set by hand before the playground opens, which must act on the flag and clear it. StartRun is
  // not used, because it would reach the game through the roundabout's shortage instead.
  Ads::GoToUnderTheSea = true;
  Tap("PlayGroundButton");
  StepSeconds(1.5);
  EXPECT_FALSE(Ads::GoToUnderTheSea);
  EXPECT_TRUE(E().IsSceneLoaded("UnderTheSea"));
  EXPECT_EQ(Ads::CurrectMiniGame, 8);
}

}  // namespace
