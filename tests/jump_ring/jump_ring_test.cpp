// Jump Ring played through the frame from the house: the taps' sides, the clock, the scoring peg, the end
// of the run, and the rings and clock frozen outside a run.
#include <gtest/gtest.h>

#include <cmath>

#include "content/mini_game_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body_3d.h"
#include "minigames/frame/mini_game_control.h"
#include "minigames/jump_ring/jump_ring_manager.h"
#include "minigames/jump_ring/ring_jump.h"
#include "services/sound_manager.h"

namespace {

using State = MiniGameControl::MiniGmEnums;
using Type = eng::PointerEvent::Type;

class JumpRingTest : public scene_test::MiniGameTest {
 protected:
  void Enter(int coins = 100) { EnterGame(jump_ring::kIndex, jump_ring::kScene, "Ring", coins); }
  JumpRingManager& Game() { return *JumpRingManager::instance; }
  eng::RigidBody3D& Ring(int i) { return *Object("Ring" + std::to_string(i))->Get<eng::RigidBody3D>(); }
  // A ring held still just over the peg's tip, then let go.
  void DropOnPeg(int i) {
    eng::Vec3 peg = Object("Target")->Position();
    Ring(i).Object().SetPosition({peg.x + 0.05f, peg.y + 2.2f, peg.z});
    Ring(i).is_kinematic = false;
    Ring(i).SetVelocity({});
  }
};

TEST_F(JumpRingTest, EveryRingJumpsToTheSideOfTheTap) {
  Enter();
  struct Case {
    eng::Vec2 tap;
    float x;
  };
  for (Case c : {Case{{1 / 6.0f, 0.5f}, -4.8f}, Case{{5 / 6.0f, 0.5f}, 4.8f}, Case{{0.45f, 0.9f}, -4.8f},
                 Case{{0.55f, 0.1f}, 4.8f}}) {
    eng::Vec3 v = RingJump::JumpFor(c.tap);
    EXPECT_EQ(v, (eng::Vec3{c.x, 4.8f, 0})) << c.tap.x << "," << c.tap.y;
  }
  // By the finger, with the world held still so that no wall or ring changes the speed it was given.
  for (float side : {-1.0f, 1.0f}) {
    MiniGameControl::SetTimeScale(0);
    TapAt({0.5f + side / 3, 0.6f});
    for (int i = 0; i < 4; ++i) {
      EXPECT_FALSE(Ring(i).is_kinematic);
      EXPECT_EQ(Ring(i).Velocity(), (eng::Vec3{side * 4.8f, 4.8f, 0})) << "ring " << i;
    }
  }
}

TEST_F(JumpRingTest, TheClockReadsMinutesAndTwoDigitSeconds) {
  struct Case {
    float seconds;
    const char* text;
  };
  for (Case c :
       {Case{60, "1:00"}, Case{59.5f, "0:59"}, Case{9, "0:09"}, Case{0.05f, "0:00"}, Case{75, "1:15"}})
    EXPECT_EQ(JumpRingManager::ClockText(c.seconds), c.text) << c.seconds;
}

TEST_F(JumpRingTest, ARingDroppedOverThePegSlidesOnScoresAndMovesTheTarget) {
  Enter();
  eng::Vec3 target = Object("Target")->Position();
  DropOnPeg(0);
  StepSeconds(4.5);
  EXPECT_EQ(MiniGameControl::Points, Game().CollectPoints);
  EXPECT_EQ(JumpRingManager::Score, 1);
  eng::Vec3 ring = Ring(0).Object().Position();
  EXPECT_LT(ring.y, target.y + 1) << "it rests low on the peg";
  // The first score's target may move to any place, the same one too; it stands on one of them.
  eng::Vec3 now = Object("Target")->Position();
  bool on_a_place = false;
  for (const eng::ObjectRef& place : Game().BallPositions)
    on_a_place = on_a_place || std::fabs(place->Position().x - now.x) < 1e-3f;
  EXPECT_TRUE(on_a_place);
  EXPECT_FLOAT_EQ(now.z, target.z);
}

TEST_F(JumpRingTest, OnlyARingsMiddleScores) {
  Enter();
  eng::GameObject* core = Ring(0).Object().Children().back();
  ASSERT_EQ(core->Name(), "RingCore");
  core->SetTag("ring");
  DropOnPeg(0);
  StepSeconds(3);
  EXPECT_EQ(MiniGameControl::Points, 0);
}

TEST_F(JumpRingTest, NothingScoresOrMovesWhilePaused) {
  Enter();
  DropOnPeg(0);
  Tap("PauseButton");
  StepSeconds(0.3);
  ASSERT_EQ(MiniGameControl::CurrectMini, State::PauseMeny);
  eng::Vec3 held = Ring(0).Object().Position();
  float clock = Game().Timer();
  TapAt({0.2f, 0.6f});
  StepSeconds(3);
  EXPECT_EQ(Ring(0).Object().Position(), held);
  EXPECT_EQ(Game().Timer(), clock);
  EXPECT_EQ(MiniGameControl::Points, 0);
  Tap("ResumeButton");
  StepSeconds(3);
  EXPECT_EQ(MiniGameControl::Points, Game().CollectPoints) << "the resume lets the ring land";
}

TEST_F(JumpRingTest, TheRunEndsOnceAndLaterTapsMoveNothing) {
  Enter();
  // The game-over panel's sound, counted on the house's players as the clock runs out.
  SoundManager& sounds = *SoundManager::instance;
  std::shared_ptr<eng::AudioClip> over_clip = sounds.GlobalSounds->Clip(22);
  ASSERT_TRUE(over_clip);
  int over_sounds = 0;
  auto count = [&] {
    for (const auto& source : sounds.ListOfSources)
      if (source && source->clip == over_clip && source->IsPlaying() && source->Time() == 0) ++over_sounds;
  };
  while (!JumpRingManager::isClick) Step();
  EXPECT_LT(Game().Timer(), JumpRingManager::kEndBelow);
  EXPECT_FALSE(Shown("RingClock")) << "the clock hides";
  // Within the game-over report's delay the run is still on: a tap moves no ring.
  eng::Vec3 v = Ring(2).Velocity();
  TapAt({0.8f, 0.6f});
  EXPECT_LT(Ring(2).Velocity().y, v.y + 0.5f);
  for (int i = 0; i < 15; ++i) {
    Step();
    count();
  }
  EXPECT_EQ(MiniGameControl::CurrectMini, State::GameOver);
  EXPECT_EQ(over_sounds, 1) << "one game-over sound";
  // A continue: a fresh minute, the rings where they are.
  eng::Vec3 ring = Ring(0).Object().Position();
  Tap("PayContinueButton");
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(Game().Timer(), JumpRingManager::kRunSeconds);
  EXPECT_FALSE(JumpRingManager::isClick);
  EXPECT_TRUE(Shown("RingClock"));
  EXPECT_EQ(Ring(0).Object().Position(), ring);
}

TEST_F(JumpRingTest, ARingJostledOnAndOffThePegScoresEveryTimeButTheClockStaysCapped) {
  Enter();
  DropOnPeg(0);
  for (int i = 0; i < 90 && MiniGameControl::Points == 0; ++i) Step();
  EXPECT_FLOAT_EQ(Game().Timer(), JumpRingManager::kMaxTimer) << "a bonus two seconds in stops at the cap";
  TapAt({0.1f, 0.6f});  // every ring free, piled on the left
  StepSeconds(10);
  for (int i = 0; i < 6; ++i) {
    DropOnPeg(0);
    StepSeconds(2.5);
    Ring(0).Object().SetPosition({3, 0, 0});  // off again, over on the right
    StepSeconds(2);                           // the target may have moved on
    EXPECT_LE(Game().Timer(), JumpRingManager::kMaxTimer);
  }
  EXPECT_GE(JumpRingManager::Score, 7) << "every entry scores (the tap may jostle one more)";
  EXPECT_EQ(MiniGameControl::Points, JumpRingManager::Score * Game().CollectPoints);
}

}  // namespace
