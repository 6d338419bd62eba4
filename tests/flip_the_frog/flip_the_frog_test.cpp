// Flip the Frog played through the frame from the house, by the finger: the fling, the stones and coins,
// the camera, the spikes, and the presses that the pause or the frame's controls take.
#include <gtest/gtest.h>

#include "content/mini_game_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body_3d.h"
#include "minigames/flip_the_frog/camera_follow.h"
#include "minigames/flip_the_frog/flip_the_frog_manager.h"
#include "minigames/flip_the_frog/player_move.h"
#include "minigames/frame/mini_game_control.h"

namespace {

using State = MiniGameControl::MiniGmEnums;
using Type = eng::PointerEvent::Type;

// Screen fractions of one reference unit (the 1080 x 1920 portrait screen).
constexpr float kRefX = 1.0f / 1080, kRefY = 1.0f / 1920;

class FlipTheFrogTest : public scene_test::MiniGameTest {
 protected:
  // From the house, as the launcher's tile enters it, to a run with the hint already seen.
  void Enter(int coins = 100, bool hint_seen = true) {
    EnterGame(flip::kIndex, flip::kScene, "Frog", coins, hint_seen);
  }
  // A press at `from`, a pull to `to` over a few frames, and the release there (screen fractions).
  void Fling(eng::Vec2 from, eng::Vec2 to) {
    Finger(Type::Press, from);
    for (int i = 1; i <= 4; ++i) Finger(Type::Move, eng::Lerp(from, to, i / 4.0f));
    Finger(Type::Release, to);
  }
  FlipTheFrogManager& Game() { return *FlipTheFrogManager::Instance; }
  eng::GameObject& Frog() { return *Game().Player; }
  eng::RigidBody3D& Body() { return *Frog().Get<eng::RigidBody3D>(); }
  float CameraY() { return CameraFollow::Instance->Object().LocalPosition().y; }
  // The frog's highest point (the game's units) while it flies for `seconds`.
  float Apex(double seconds) {
    float top = Frog().LocalPosition().y;
    for (int i = 0; i < seconds * 30; ++i) {
      Step();
      top = std::max(top, Frog().LocalPosition().y);
    }
    return top;
  }
};

TEST_F(FlipTheFrogTest, ARunStartsOnThreeStonesWithTheFrogHangingStill) {
  Enter();
  EXPECT_EQ(Game().LiveStones(), 3) << "the start's stones stand once on each anchor";
  eng::Vec3 at = Frog().LocalPosition();
  StepSeconds(2);
  EXPECT_TRUE(Body().is_kinematic);
  EXPECT_EQ(Frog().LocalPosition(), at);
}

TEST_F(FlipTheFrogTest, TheFirstVisitsHintHoldsTimeAndItsTapFlingsNothing) {
  Enter(100, false);
  ASSERT_TRUE(Shown("FrogHint"));
  EXPECT_DOUBLE_EQ(MiniGameControl::GameTimeScale(), 0);
  Fling({0.5f, 0.5f}, {0.5f, 0.7f});
  EXPECT_FALSE(Shown("FrogHint"));
  EXPECT_EQ(prefs->GetInt("Tutorial5", 0), 1);
  EXPECT_DOUBLE_EQ(MiniGameControl::GameTimeScale(), 1);
  EXPECT_EQ(Game().LiveStones(), 3) << "the hint's tap is no fling";
}

TEST_F(FlipTheFrogTest, AReleaseInPlaceFlingsNothingButAddsTwoStonesAndEverySecondACoin) {
  Enter();
  eng::Vec2 spot{0.5f, 0.6f};
  Fling(spot, spot);
  EXPECT_NEAR(Body().Velocity().x, 0, 1e-3);
  EXPECT_LT(Body().Velocity().y, 0.5f) << "no fling";
  EXPECT_EQ(Game().LiveStones(), 5);
  EXPECT_EQ(Game().LiveCoins(), 0);
  EXPECT_EQ(Game().Object().Get<eng::AudioSource>()->clip,
            Game().ListOfSounds[FlipTheFrogManager::kSoundFling]);
  EXPECT_DOUBLE_EQ(MiniGameControl::GameTimeScale(), 1);
  StepSeconds(0.5);
  Fling(spot, spot);
  EXPECT_EQ(Game().LiveStones(), 7);
  EXPECT_EQ(Game().LiveCoins(), 1);
}

TEST_F(FlipTheFrogTest, ThePullIsMeasuredOnTheReferenceScreenAndCapped) {
  Enter();
  PlayerMOve& move = *Frog().Get<PlayerMOve>();
  struct Case {
    eng::Vec2 pull;  // reference units, y up
    eng::Vec2 force;
  };
  for (Case c : {Case{{0, -300}, {0, 900}}, Case{{0, -400}, {0, 900}}, Case{{0, -100}, {0, 300}},
                 Case{{500, 0}, {-800, 0}}, Case{{-150, -50}, {300, 150}}, Case{{0, 200}, {0, 0}}}) {
    eng::Vec2 f = move.ForceFor({0, 0}, c.pull);
    EXPECT_FLOAT_EQ(f.x, c.force.x) << c.pull.x << "," << c.pull.y;
    EXPECT_FLOAT_EQ(f.y, c.force.y) << c.pull.x << "," << c.pull.y;
  }
  // By the finger: 300 reference units straight down, the cap, an impulse of 900 over 0.02 s.
  Finger(Type::Press, {0.5f, 0.5f});
  EXPECT_DOUBLE_EQ(MiniGameControl::GameTimeScale(), PlayerMOve::kSlowMotion);
  Finger(Type::Move, {0.5f, 0.5f + 300 * kRefY});
  Finger(Type::Release, {0.5f, 0.5f + 300 * kRefY});
  EXPECT_NEAR(Body().Velocity().y, 900 * PlayerMOve::kReferenceStep, 0.5f);
  EXPECT_DOUBLE_EQ(MiniGameControl::GameTimeScale(), 1);
}

TEST_F(FlipTheFrogTest, TheSameGestureJumpsAsHighInWindowsOfTwoSizes) {
  float apex[2];
  for (int i = 0; i < 2; ++i) {
    FreshStart();
    E().SetViewSize(i == 0 ? 540 : 1080, i == 0 ? 960 : 1920);
    Enter();
    Fling({0.5f, 0.5f}, {0.5f + 40 * kRefX, 0.5f + 200 * kRefY});
    apex[i] = Apex(2);
  }
  EXPECT_GT(apex[0], 500);
  EXPECT_NEAR(apex[0], apex[1], 0.01f * std::fabs(apex[1]));
}

TEST_F(FlipTheFrogTest, TheCameraRisesWithTheFrogAndNeverFollowsAFall) {
  Enter();
  float start = CameraY();
  Fling({0.5f, 0.5f}, {0.5f, 0.5f + 250 * kRefY});
  Game().DestroyAllObjects();  // nothing to land on: up, then all the way down
  float highest = CameraY();
  for (int i = 0; i < 120 && MiniGameControl::CurrectMini == State::EnterPanel; ++i) {
    Step();
    EXPECT_GE(CameraY(), highest) << "frame " << i;
    highest = std::max(highest, CameraY());
  }
  EXPECT_GT(highest, start + 200);
}

TEST_F(FlipTheFrogTest, TheSpikesEndTheRunAndAContinueStartsAfreshOnThreeStones) {
  Enter(100);
  for (int i = 0; i < 3; ++i) {  // rows above, every one of them cleared by the game over
    Fling({0.5f, 0.6f}, {0.5f, 0.6f});
    StepSeconds(0.3);
  }
  Game().DestroyAllObjects();
  Step();
  ASSERT_EQ(Game().LiveStones(), 0);
  Fling({0.5f, 0.5f}, {0.5f, 0.5f});  // the frog lets go of its stone and drops
  StepSeconds(4);
  ASSERT_EQ(MiniGameControl::CurrectMini, State::GameOver);
  EXPECT_TRUE(PlayerMOve::over);
  EXPECT_EQ(Frog().LocalScale(), eng::Vec3{});
  EXPECT_EQ(Game().LiveStones(), 0);
  Tap("PayContinueButton");
  StepSeconds(0.5);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
  EXPECT_EQ(PrefsSave::Coins, 100 - Game().HowMuchCoins);
  EXPECT_FALSE(PlayerMOve::over);
  EXPECT_EQ(Frog().LocalScale(), eng::Vec3::One());
  EXPECT_EQ(Game().LiveStones(), 3);
  EXPECT_DOUBLE_EQ(MiniGameControl::GameTimeScale(), 1);
}

TEST_F(FlipTheFrogTest, ACoinTakenPaysAndACoinOnTheSpikesVanishesUnpaid) {
  Enter();
  eng::GameObject& anchor = *Game().InstaCoinPos[0];
  eng::GameObject* taken = E().Spawn(Game().Coin, &anchor);
  taken->SetPosition(Frog().Position());
  eng::GameObject* lost = E().Spawn(Game().Coin, &anchor);
  lost->SetPosition(E().Find("Spikes")->Position());
  StepSeconds(0.2);
  EXPECT_EQ(Game().LiveCoins(), 0);
  EXPECT_EQ(MiniGameControl::Points, Game().CollectPoints) << "one coin paid, one lost";
  EXPECT_TRUE(Shown("FrogSmile"));
  StepSeconds(1);
  EXPECT_FALSE(Shown("FrogSmile"));
}

TEST_F(FlipTheFrogTest, APressThePauseCutsOffFlingsNothing) {
  Enter();
  Finger(Type::Press, {0.5f, 0.6f});
  Finger(Type::Move, {0.5f, 0.8f});
  // A second finger on the pause button while the first one pulls.
  eng::Vec2 pause = ScreenPoint(*Object("PauseButton"));
  Finger(Type::Press, pause, 1);
  Finger(Type::Release, pause, 1);
  StepSeconds(0.3);
  ASSERT_EQ(MiniGameControl::CurrectMini, State::PauseMeny);
  Finger(Type::Release, {0.5f, 0.8f});
  Tap("ResumeButton");
  StepSeconds(0.5);
  ASSERT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
  EXPECT_DOUBLE_EQ(MiniGameControl::GameTimeScale(), 1);
  EXPECT_EQ(Game().LiveStones(), 3) << "no release reached the game";
  EXPECT_LT(Body().Velocity().y, 0.5f);
}

TEST_F(FlipTheFrogTest, ATapOnThePauseButtonFlingsNothing) {
  Enter();
  Tap("PauseButton");
  EXPECT_EQ(Game().LiveStones(), 3);
  EXPECT_TRUE(Body().is_kinematic);
}

TEST_F(FlipTheFrogTest, WhatFallsBelowTheRisingCameraIsGone) {
  Enter();  // the frog hangs still on its stone: nothing ends the run
  eng::GameObject& camera = CameraFollow::Instance->Object();
  for (int i = 0; i < 100; ++i) {  // as a climb lifts it, 30 units a frame
    eng::Vec3 at = camera.LocalPosition();
    camera.SetLocalPosition({at.x, at.y + 30, at.z});
    Step();
  }
  EXPECT_EQ(Game().LiveStones(), 0) << "the border under the spikes took every stone it passed";
  EXPECT_FALSE(PlayerMOve::over);
}

TEST_F(FlipTheFrogTest, TappingInPlaceBuildsNoEndlessLadder) {
  Enter();
  for (int i = 0; i < 60; ++i) {
    Fling({0.5f, 0.6f}, {0.5f, 0.6f});
    Step();
  }
  // Rows up to the lead above the camera, three places each, and the coins below the lead.
  EXPECT_LE(Game().LiveStones(), 3 + 3 * 3);
  EXPECT_LE(Game().LiveCoins(), 2 * 2);
}

}  // namespace
