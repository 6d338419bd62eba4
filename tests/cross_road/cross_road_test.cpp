// Cross Road played through the frame from the house: the lanes of a run and their coins, the hop, the
// camera's catch-up and creep, the travellers, and the world frozen outside a run.
#include <gtest/gtest.h>

#include <cmath>

#include "content/scene_fixture.h"
#include "engine/physics/collider_3d.h"
#include "engine/tween/tween.h"
#include "house/room_manager.h"
#include "minigames/cross_road/cross_character.h"
#include "minigames/cross_road/cross_manager.h"
#include "minigames/cross_road/cross_move.h"
#include "minigames/frame/mini_game_control.h"
#include "services/ads.h"

namespace {

using State = MiniGameControl::MiniGmEnums;
using Type = eng::PointerEvent::Type;

class CrossRoadTest : public scene_test::SceneTest {
 protected:
  void Enter(int coins = 100) {
    prefs->SetInt("Coins", coins);
    prefs->SetInt("Tutorial2", 1);
    StartHouse();
    Ads::CurrectMiniGame = cross_road::kIndex;
    RoomManager::instance->GoToMiniGame(cross_road::kScene);
    StepSeconds(1);
    ASSERT_TRUE(Shown("CrossSplash"));
    Tap("CrossPlay");
    StepSeconds(0.3);
    ASSERT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
  }
  // A tap on the road, in one frame or spread over two.
  void TapRoad() {
    for (Type type : {Type::Press, Type::Release}) {
      eng::FrameInput in;
      in.pointer.push_back({type, {0.5f, 0.6f}, 0});
      Step(1, in);
    }
  }
  CrossManager& Game() { return *CrossManager::instance; }
  eng::GameObject& Hero() { return *Game().Player; }
  CrossCharacter& Character() { return *Hero().GetInChildren<CrossCharacter>(); }
  eng::GameObject& Lanes() { return *Game().CaseFor; }
  float HeroX() { return Hero().Position().x; }
  // Travellers out of the way (coins stay), so a test of the hop or the camera is not cut short by them.
  void ClearTheRoad() {
    for (CrossMove* t : E().FindComponents<CrossMove>())
      t->Object().Get<eng::BoxCollider3D>()->SetEnabled(false);
  }
  // A hop with the road kept clear: each hop builds a lane ahead.
  void SafeHop() {
    TapRoad();
    ClearTheRoad();
  }
  std::vector<float> LaneXs() {
    std::vector<float> xs;
    for (eng::GameObject* lane : Lanes().Children()) xs.push_back(lane->Position().x);
    return xs;
  }
};

TEST_F(CrossRoadTest, ARunStartsWithFourteenLanesAndTheFourthObstacleLaneKeepsItsCoin) {
  Enter();
  ASSERT_EQ(Lanes().ChildCount(), 14);
  std::vector<float> xs = LaneXs();
  for (int i = 0; i < 14; ++i) {
    eng::GameObject* lane = Lanes().Children()[i];
    EXPECT_EQ(xs[i], -20 + 5 * i);
    EXPECT_EQ(lane->Name(), std::to_string(-20 + 5 * i));
    // 8 safe lanes, 2 obstacle lanes, 1 safe, 2 obstacle, 1 safe: only the fourth obstacle lane (x 40)
    // keeps its coin.
    bool obstacle = i == 8 || i == 9 || i == 11 || i == 12;
    EXPECT_EQ(!lane->GetAllInChildren<CrossMove>().empty(), obstacle) << lane->Name();
    bool coin = lane->ChildCount() > 0 && lane->Children().front()->Tag() == "Respawn";
    EXPECT_EQ(coin, i == 12) << lane->Name();
  }
  // Obstacle lanes come from the two sides in turn, carried on from run to run.
  auto from_right = [&](int i) { return Lanes().Children()[i]->GetInChildren<CrossMove>()->FromRight; };
  EXPECT_NE(from_right(8), from_right(9));
  EXPECT_NE(from_right(9), from_right(11));
  EXPECT_NE(from_right(11), from_right(12));
}

TEST_F(CrossRoadTest, AHopIsOneLaneAndATapDuringItIsIgnored) {
  Enter();
  ClearTheRoad();
  TapRoad();
  StepSeconds(0.1);
  TapRoad();  // within 0.25 s of the first
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(HeroX(), 5);
  TapRoad();
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(HeroX(), 10);
}

TEST_F(CrossRoadTest, EachHopRemovesExactlyOneLaneEvenWhenHopsComeFast) {
  Enter();
  ClearTheRoad();
  // Hops 0.3 s apart: two removals wait at once, each must take its own lane.
  for (int hop = 0; hop < 20; ++hop) {
    SafeHop();
    StepSeconds(0.3);
  }
  StepSeconds(1);
  EXPECT_EQ(Lanes().ChildCount(), 14);
  std::vector<float> xs = LaneXs();
  EXPECT_EQ(xs.front(), 80);  // the twenty oldest are gone, in order
  EXPECT_EQ(xs.back(), 145);
}

TEST_F(CrossRoadTest, LeftBehindTheRunEndsAbout15Point8SecondsAfterTheFirstHop) {
  Enter();
  ClearTheRoad();
  TapRoad();
  StepSeconds(15.6);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
  EXPECT_FALSE(Character().Dead());
  StepSeconds(0.4);  // the catch-up's 0.8 s and the creep's 15 s are over
  EXPECT_TRUE(Character().Dead());
  StepSeconds(0.5);  // the panel 0.3 s later
  EXPECT_EQ(MiniGameControl::CurrectMini, State::GameOver);
}

TEST_F(CrossRoadTest, CatchingUpReplacesTheCreepSoTweensStayFew) {
  Enter();
  ClearTheRoad();
  int most = 0;
  for (int hop = 0; hop < 60; ++hop) {
    SafeHop();
    StepSeconds(0.25);
    most = std::max(most, E().Tweens().RunningCount());
  }
  EXPECT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
  EXPECT_LT(most, 60);
  StepSeconds(0.5);  // the last hop's lane goes
  EXPECT_EQ(Lanes().ChildCount(), 14);
  // The rig kept up with the character all along.
  EXPECT_LT(HeroX() - Game().Camerax->Position().x, 15);
}

TEST_F(CrossRoadTest, ATravellerEndsTheRunAndNoHopFollows) {
  Enter();
  // A car put on the character's path.
  CrossMove* car = E().FindComponents<CrossMove>().front();
  E().Tweens().Kill(&car->Object());
  car->Object().SetPosition({HeroX(), 0, 0});
  StepSeconds(0.1);
  EXPECT_TRUE(Character().Dead());
  float x = HeroX();
  TapRoad();  // inside the 0.3 s before the panel: still the run, but no hop
  StepSeconds(0.5);
  EXPECT_EQ(HeroX(), x);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::GameOver);
  // A continue brings it back, on fresh lanes, with the score kept.
  Tap("PayContinueButton");
  StepSeconds(1);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
  EXPECT_FALSE(Character().Dead());
  EXPECT_EQ(HeroX(), 0);
  EXPECT_EQ(LaneXs().front(), -20);
}

TEST_F(CrossRoadTest, TheCoinOnTheFourthObstacleLanePays) {
  Enter();
  ClearTheRoad();
  for (int hop = 0; hop < 12; ++hop) {
    SafeHop();
    StepSeconds(0.3);
  }
  StepSeconds(0.5);
  EXPECT_EQ(HeroX(), 60);
  EXPECT_EQ(MiniGameControl::Points, 5) << "the coin at x 40 was taken once";
}

TEST_F(CrossRoadTest, NothingMovesOrHopsOutsideARun) {
  Enter();
  ClearTheRoad();
  TapRoad();
  StepSeconds(1.5);  // the creep runs
  auto snapshot = [&] {
    std::vector<float> v{HeroX(), Game().Camerax->Position().x};
    for (CrossMove* t : E().FindComponents<CrossMove>()) v.push_back(t->Object().Position().z);
    return v;
  };
  Tap("PauseButton");
  StepSeconds(0.5);
  ASSERT_EQ(MiniGameControl::CurrectMini, State::PauseMeny);
  std::vector<float> paused = snapshot();
  TapRoad();
  StepSeconds(20);  // longer than the creep: it ends nothing while paused
  EXPECT_EQ(snapshot(), paused);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::PauseMeny);
  Tap("ResumeButton");
  StepSeconds(0.5);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
  EXPECT_NE(snapshot(), paused) << "the world goes on after the resume";
}

// Ten minutes of a tap every 0.25 s, among the travellers, each run continued when it ends: lanes,
// objects and tweens stay within a run's worth. Frames of 1/8 s keep it quick; a traveller moves at most
// one unit in one, well under its length, so no hit is skipped.
TEST_F(CrossRoadTest, TenMinutesOfTappingHoldABoundedWorld) {
  // AddressSanitizer makes every physics step several times slower: three minutes there, enough for
  // many continues and every lane kind.
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kMinutes = 3;
#else
  constexpr int kMinutes = 10;
#endif
  Enter(100000);
  constexpr double kLongFrame = 0.125;
  auto frame_of = [&](bool tap) {
    eng::FrameInput in;
    in.dt = kLongFrame;
    if (tap)
      for (Type type : {Type::Press, Type::Release}) in.pointer.push_back({type, {0.5f, 0.6f}, 0});
    E().Step(in);
    clock.Advance(kLongFrame);
  };
  const int start = SceneObjects();
  int most_objects = 0, most_tweens = 0, most_lanes = 0, continues = 0;
  for (int frame = 0; frame < kMinutes * 60 * 8; ++frame) {
    if (MiniGameControl::CurrectMini == State::GameOver) {
      Tap("PayContinueButton");
      StepSeconds(0.5);
      ++continues;
    }
    frame_of(frame % 2 == 0);
    most_objects = std::max(most_objects, SceneObjects());
    most_tweens = std::max(most_tweens, E().Tweens().RunningCount());
    most_lanes = std::max(most_lanes, Lanes().ChildCount());
  }
  EXPECT_GT(continues, 0);
  EXPECT_LE(most_lanes, 16);  // fourteen, and the lanes of two hops waiting to go
  EXPECT_LT(most_objects, start + 200);
  EXPECT_LT(most_tweens, 60);
}

TEST_F(CrossRoadTest, ATapAtTheStartScreenHopsNothing) {
  prefs->SetInt("Tutorial2", 1);
  StartHouse();
  Ads::CurrectMiniGame = cross_road::kIndex;
  RoomManager::instance->GoToMiniGame(cross_road::kScene);
  StepSeconds(1);
  ASSERT_TRUE(Shown("CrossSplash"));
  TapRoad();
  StepSeconds(1);
  EXPECT_EQ(HeroX(), 0);
  EXPECT_EQ(Lanes().ChildCount(), 14);
}

}  // namespace
