// Spiral played through the frame from the house: the tower's steps and segments, the time scale, the
// first tap, the jump, hazards and treats, and the world frozen outside a run.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/scene_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider_3d.h"
#include "engine/tween/tween.h"
#include "house/room_manager.h"
#include "minigames/frame/mini_game_control.h"
#include "minigames/spiral/spiral_manager.h"
#include "services/ads.h"

namespace {

// This process's resident memory, kB (Linux).
using State = MiniGameControl::MiniGmEnums;
using Type = eng::PointerEvent::Type;

// Open stops at the start screen and Enter goes on into a run. From there the tests move the game
// with TapCake, RunSteps and HazardAtCharacter, and use Snapshot to tell whether the tower or the
// character moved.
class SpiralTest : public scene_test::SceneTest {
 protected:
  // To the start screen, through the launcher's way in.
  void Open(bool hint = false) {
    // Stored before the house starts; the coins cover the paid continue that some tests take after
    // a game over.
    prefs->SetInt("Coins", 100);
    // A stored 0 brings up the hint when the run begins, and 1 skips it. The two paths start at
    // different time scales, so a test has to choose one.
    prefs->SetInt("Tutorial4", hint ? 0 : 1);
    StartHouse();
    Ads::CurrectMiniGame = spiral::kIndex;
    RoomManager::instance->GoToMiniGame(spiral::kScene);
    StepSeconds(1);
    ASSERT_TRUE(Shown("SpiralSplash"));
  }
  void Enter(bool hint = false) {
    Open(hint);
    Tap("SpiralPlay");
    StepSeconds(0.3);
    ASSERT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
  }
  // The press and the release go in separate frames, so a tap also moves the game on by two
  // frames.
  void TapCake() {
    for (Type type : {Type::Press, Type::Release}) {
      eng::FrameInput in;
      in.pointer.push_back({type, {0.5f, 0.75f}, 0});
      Step(1, in);
    }
  }
  SpiralManager& Game() { return *SpiralManager::instance; }
  eng::GameObject& Tower() { return *Game().CaseFor; }
  eng::GameObject& Body() { return Game().MainChar->Object(); }
  std::string BodyState() { return Game().MainChar->CurrentStateName(0); }
  float Scale() { return static_cast<float>(MiniGameControl::GameTimeScale()); }
  // Every hazard and treat out of the character's way: a test of the tower is not cut short by them.
  void Harmless() {
    // This reaches the colliders on the tower at this moment. A segment added later comes with its
    // own, which is why RunSteps repeats the call before every frame.
    for (eng::GameObject* segment : Tower().Children())
      for (eng::Collider3D* c : segment->GetAllInChildren<eng::Collider3D>()) c->SetEnabled(false);
  }
  // Runs `steps` tower steps (Speed seconds of scaled time each) with the pieces kept harmless.
  void RunSteps(int steps) {
    for (int i = 0; i < steps; ++i) {
      // Counts down by the engine's frame delta, so a faster time scale needs fewer frames, and
      // the last frame may overshoot the step a little. Call it while the run is going: with time
      // stopped the delta is 0 and the loop would not end.
      double left = Game().Speed;
      while (left > 0) {
        Harmless();
        Step();
        left -= E().Time().delta;
      }
    }
  }
  // A hazard put where the character is.
  void HazardAtCharacter() {
    // Takes the first piece tagged "Finish" in child order and moves it in world space. The hit is
    // noticed by later frames, so callers step the engine before they look for it.
    for (eng::GameObject* segment : Tower().Children())
      for (eng::GameObject* piece : segment->Children())
        if (piece->Tag() == "Finish") {
          piece->SetPosition(Body().Position());
          return;
        }
    FAIL() << "no hazard on the tower";
  }
  std::vector<float> Snapshot() {
    // The tower's height, its turn as the y and w of the quaternion, the character's height and
    // the segment count. Tests compare these exactly, so one moving frame shows. The time scale is
    // not among them and is checked on its own.
    eng::Quat q = Tower().Rotation();
    return {Tower().Position().y, q.y, q.w, Body().Position().y, static_cast<float>(Tower().ChildCount())};
  }
};

// The Part's edge cases, one row each, every row on a fresh start.
TEST_F(SpiralTest, EdgeCases) {
  // The rows capture the fixture and run one after another, each behind its own FreshStart, so
  // none depends on the row before it. A failed ASSERT inside a row leaves that row's function,
  // and the loop goes on to the next.
  struct Case {
    std::string name;
    std::function<void()> run;
  };
  const std::vector<Case> cases = {
      {"without the hint a run starts at 0.8 and reaches 1.3 after five steps",
       [&] {
         Enter();
         EXPECT_FLOAT_EQ(Scale(), 0.8f);
         TapCake();
         // The first value is taken right after the tap, which already added a tenth to 0.8. Six
         // steps follow, giving seven values: 0.9, 1.0, 1.1, 1.2, 1.3 and then two more that must
         // not grow.
         std::vector<float> seen = {Scale()};
         for (int step = 1; step < 7; ++step) {
           RunSteps(1);
           seen.push_back(Scale());
         }
         const std::vector<float> want = {0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.3f, 1.3f};
         for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(seen[i], want[i], 1e-5f) << "step " << i + 1;
         // The float nearest to 1.3 lies just below it, at about 1.29999995, so this holds for a
         // value reached by adding tenths and would fail for one clamped to 1.3f.
         EXPECT_GT(static_cast<double>(seen[4]), 1.3) << "in single precision, 1.3000002";
       }},
      {"after the hint the run starts at 1 and reaches 1.3 after three steps",
       [&] {
         Enter(true);
         ASSERT_TRUE(Shown("SpiralHint"));
         EXPECT_EQ(Scale(), 0.0f) << "the hint stops time";
         TapCake();  // dismisses the hint only
         EXPECT_FALSE(Shown("SpiralHint"));
         EXPECT_FALSE(SpiralManager::FirstClick);
         // From 1 there is room for three tenths: the tap that starts the tower gives 1.1 and the
         // next two steps 1.2 and 1.3, where it stays.
         EXPECT_EQ(Scale(), 1.0f);
         TapCake();
         EXPECT_NEAR(Scale(), 1.1f, 1e-6f);
         RunSteps(1);
         EXPECT_NEAR(Scale(), 1.2f, 1e-6f);
         RunSteps(1);
         EXPECT_NEAR(Scale(), 1.3f, 1e-6f);
         RunSteps(2);
         EXPECT_NEAR(Scale(), 1.3f, 1e-6f);
       }},
      {"the first tap starts the tower and does not jump",
       [&] {
         Enter();
         StepSeconds(1);
         EXPECT_EQ(Tower().Position().y, 0) << "the tower waits for the first tap";
         TapCake();
         EXPECT_TRUE(SpiralManager::FirstClick);
         EXPECT_EQ(BodyState(), "Normal");
         EXPECT_TRUE(E().Tweens().IsTweening(&Tower()));
         RunSteps(1);
         // The tolerance covers the frames spent in the tap and the overshoot of RunSteps, which
         // do not line up exactly with the end of a step.
         EXPECT_NEAR(Tower().Position().y, SpiralManager::kClimb, 0.2f) << "one step's climb";
         EXPECT_EQ(BodyState(), "Normal");
         TapCake();
         EXPECT_EQ(BodyState(), "Jump") << "a later tap jumps";
       }},
      {"a tap mid-jump starts no other jump",
       [&] {
         Enter();
         TapCake();
         Harmless();
         TapCake();
         ASSERT_EQ(BodyState(), "Jump");
         eng::AudioSource& sound = *Game().Object().Get<eng::AudioSource>();
         ASSERT_TRUE(sound.IsPlaying()) << "the jump's sound";
         // Gives the jump and its sound some progress to lose: a restart would put both times back
         // near 0, below the values read here.
         StepSeconds(0.1);
         const float time = Game().MainChar->NormalizedTime(0);
         const double sounded = sound.Time();
         TapCake();
         EXPECT_EQ(BodyState(), "Jump");
         EXPECT_GT(Game().MainChar->NormalizedTime(0), time) << "the jump was not started again";
         EXPECT_GT(sound.Time(), sounded) << "nor its sound";
         StepSeconds(1);
         EXPECT_EQ(BodyState(), "Normal");
       }},
      {"the ninth segment removes the first: eight at most",
       [&] {
         Enter();
         ASSERT_EQ(Tower().ChildCount(), 3);
         TapCake();
         // Three segments stand at the start, the tap adds the fourth and four steps bring the
         // fifth to the eighth.
         RunSteps(4);
         EXPECT_EQ(Tower().ChildCount(), 8);
         const float first = Tower().Children().front()->LocalPosition().y;
         EXPECT_EQ(first, 0);
         RunSteps(1);  // the ninth
         EXPECT_EQ(Tower().ChildCount(), 8);
         // Removing the first segment does not shift the others, so the new front is the former
         // second one, still one climb below the tower's origin.
         EXPECT_FLOAT_EQ(Tower().Children().front()->LocalPosition().y, -SpiralManager::kClimb);
         RunSteps(10);
         EXPECT_EQ(Tower().ChildCount(), 8);
       }},
      {"taps at the start screen do nothing",
       [&] {
         Open();
         for (int i = 0; i < 3; ++i) TapCake();
         StepSeconds(1);
         EXPECT_FALSE(SpiralManager::FirstClick);
         EXPECT_EQ(Tower().Position().y, 0);
         EXPECT_EQ(BodyState(), "Normal");
       }},
      {"taps while paused do nothing",
       [&] {
         Enter();
         Tap("PauseButton");
         StepSeconds(0.5);
         ASSERT_EQ(MiniGameControl::CurrectMini, State::PauseMeny);
         TapCake();
         StepSeconds(1);
         EXPECT_FALSE(SpiralManager::FirstClick);
         EXPECT_EQ(Tower().Position().y, 0);
       }},
      {"a hazard sets the time scale to 0 and taps after it do nothing",
       [&] {
         Enter();
         TapCake();
         HazardAtCharacter();
         // Two frames, so that the contact with the moved hazard is found and handled before the
         // checks.
         Step(2);
         EXPECT_TRUE(Game().Lost());
         EXPECT_EQ(Scale(), 0.0f);
         EXPECT_EQ(Body().LocalScale().x, 0);
         // Frames go on while the game's time scale is 0, and the game over still has to arrive in
         // them.
         StepSeconds(0.5);
         ASSERT_EQ(MiniGameControl::CurrectMini, State::GameOver);
         const std::vector<float> over = Snapshot();
         TapCake();
         StepSeconds(3);
         EXPECT_EQ(Snapshot(), over);
         EXPECT_EQ(Scale(), 0.0f) << "until the next reset";
         Tap("PayContinueButton");
         StepSeconds(1);
         EXPECT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
         EXPECT_FLOAT_EQ(Scale(), 0.8f) << "the reset: 0.5 and three segments";
         EXPECT_FLOAT_EQ(Body().LocalScale().x, SpiralManager::kCharacterScale);
         EXPECT_FALSE(Game().Lost());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    c.run();
  }
}

// Mended: today's rules let the tower turn and climb behind the pause menu, where a hazard set the time
// scale to 0 and hid the character with no panel (the frame ignores a game over while paused).
TEST_F(SpiralTest, ThePauseFreezesTheTowerAndAHazardCannotEndARunBehindIt) {
  Enter();
  TapCake();
  RunSteps(1);
  const float scale = Scale();
  Tap("PauseButton");
  StepSeconds(0.5);
  ASSERT_EQ(MiniGameControl::CurrectMini, State::PauseMeny);
  const std::vector<float> paused = Snapshot();
  HazardAtCharacter();
  StepSeconds(10);
  EXPECT_EQ(Snapshot(), paused);
  EXPECT_FALSE(Game().Lost());
  EXPECT_EQ(Body().LocalScale().x, SpiralManager::kCharacterScale);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::PauseMeny);
  // The tower stands still although the game's scale is unchanged, so the pause does not work by
  // overwriting that scale. A resume therefore has nothing to recompute.
  EXPECT_EQ(Scale(), scale) << "the game's own scale is kept for the resume";
  Tap("ResumeButton");
  StepSeconds(0.5);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
  EXPECT_NE(Snapshot(), paused) << "the tower goes on after the resume";
}

TEST_F(SpiralTest, SegmentsAlternateBetweenTheSetsAcrossRunsAndStackWithoutAGap) {
  Enter();
  // A segment is matched to its template by name; a name not found in Prefabs counts as the second
  // set.
  auto set_of = [&](eng::GameObject* segment) {
    for (const eng::Template& t : Game().Prefabs)
      if (t.name == segment->Name()) return 1;
    return 2;
  };
  auto sets = [&] {
    std::vector<int> v;
    for (eng::GameObject* s : Tower().Children()) v.push_back(set_of(s));
    return v;
  };
  const std::vector<int> first = sets();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_NE(first[0], first[1]);
  EXPECT_NE(first[1], first[2]);
  // The tower is built downwards: the segments sit at 0, -kClimb and -2 * kClimb, which is the
  // spacing held in Distance.
  for (int k = 0; k < 3; ++k)
    EXPECT_FLOAT_EQ(Tower().Children()[k]->LocalPosition().y, -SpiralManager::kClimb * k) << "no gap";
  EXPECT_FLOAT_EQ(Game().Distance, -SpiralManager::kClimb);
  TapCake();  // the fourth segment
  HazardAtCharacter();
  StepSeconds(1);
  ASSERT_EQ(MiniGameControl::CurrectMini, State::GameOver);
  // Time has stopped, so the newest segment is still the fourth. If the run began 1, 2, 1, this
  // one is from set 2 and the continue must begin with set 1: the alternation outlives the reset.
  const int last = set_of(Tower().Children().back());
  EXPECT_NE(last, first[2]);
  Tap("PayContinueButton");
  StepSeconds(1);
  EXPECT_NE(sets().front(), last) << "the continue's run goes on from the other set";
}

TEST_F(SpiralTest, ATreatPaysAndShrinksAway) {
  Enter();
  TapCake();
  eng::GameObject* treat = nullptr;
  for (eng::GameObject* segment : Tower().Children())
    for (eng::GameObject* piece : segment->Children())
      if (!treat && piece->Tag() == "Respawn") treat = piece;
  ASSERT_NE(treat, nullptr);
  // The treat is removed during this test, so its end is checked through a reference that turns
  // empty, not through the raw pointer.
  eng::ObjectRef ref(treat);
  treat->SetPosition(Body().Position());
  Step(2);
  EXPECT_EQ(MiniGameControl::Points, Game().CollectPoints);
  EXPECT_EQ(Object("SpiralScore")->Get<eng::Text>()->text, std::to_string(Game().CollectPoints));
  StepSeconds(0.3);
  EXPECT_FALSE(ref.get()) << "shrunk away and removed";
  EXPECT_EQ(MiniGameControl::Points, Game().CollectPoints) << "paid once";
}

// The body spins only in a run, after the first tap.
TEST_F(SpiralTest, TheBodySpinsOnlyAfterTheFirstTap) {
  Enter();
  StepSeconds(1);
  EXPECT_EQ(Body().LocalRotation(), eng::Quat{});
  TapCake();
  Harmless();
  StepSeconds(0.5);
  const eng::Vec3 euler = Body().LocalEuler();
  EXPECT_GT(std::fabs(euler.z), 1);
  Tap("PauseButton");
  // Two seconds let the pause take hold before the rotation is read; after that it must stay
  // exactly the same.
  StepSeconds(2);
  const eng::Quat paused = Body().LocalRotation();
  StepSeconds(2);
  EXPECT_EQ(Body().LocalRotation(), paused);
}

// Ten minutes of a run with the character untouchable, tapping now and then: the tower keeps eight
// segments, the objects and tweens stay flat, and every hazard still comes to the character's height as
// it passes in front (the segments keep to the tower's turn).
TEST_F(SpiralTest, TenMinutesHoldABoundedWorldAndThePathStaysOnTheCharacter) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kMinutes = 3;
#else
  constexpr int kMinutes = 10;
#endif
  Enter();
  // Switches off the character's own collider and leaves those of the pieces alone, so hazards
  // pass through and the run cannot end on them.
  Body().Get<eng::Collider3D>()->SetEnabled(false);
  TapCake();
  // The baseline is taken once the tower has its full eight segments; taken earlier, its normal
  // growth would count against the limit on objects.
  StepSeconds(12);  // eight segments and a treat's sparkle or two
  const int start = SceneObjects();
  [[maybe_unused]] const double start_mb = test::ResidentMegabytes();
  int most_objects = 0, most_tweens = 0, most_segments = 0;
  constexpr double kLongFrame = 0.125;
  // At 0.125 s a frame, 8 frames make a second, so ten minutes are 4800 frames and three are 1440.
  // Every fifth frame carries a whole tap, one each 0.625 s.
  for (int frame = 0; frame < kMinutes * 60 * 8; ++frame) {
    eng::FrameInput in;
    in.dt = kLongFrame;
    if (frame % 5 == 0)
      for (Type type : {Type::Press, Type::Release}) in.pointer.push_back({type, {0.5f, 0.75f}, 0});
    E().Step(in);
    // The engine is stepped directly here to set the frame length, so the test's clock is moved by
    // the same amount by hand.
    clock.Advance(kLongFrame);
    most_objects = std::max(most_objects, SceneObjects());
    most_tweens = std::max(most_tweens, E().Tweens().RunningCount());
    most_segments = std::max(most_segments, Tower().ChildCount());
  }
  EXPECT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
  EXPECT_EQ(most_segments, 8);
  EXPECT_LT(most_objects, start + 30);
  EXPECT_LT(most_tweens, 10);
  // Shows that the tower really climbed all this time; a stalled one would pass the limits above
  // without testing them.
  EXPECT_GT(Tower().Position().y, 100 * SpiralManager::kClimb);
#if !defined(__SANITIZE_ADDRESS__)  // its quarantine holds freed memory for a while
  EXPECT_LT(test::ResidentMegabytes() - start_mb, 16) << "memory stays flat";
#endif
  // A turn in fine frames: each hazard passing in front does so at the character's height.
  int passed = 0;
  // Held by reference because a piece can go with its segment between two frames; an emptied entry
  // then matches no piece.
  std::vector<std::pair<eng::ObjectRef, float>> last;  // each hazard's x in the previous frame
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    for (eng::GameObject* segment : Tower().Children())
      for (eng::GameObject* piece : segment->Children()) {
        if (piece->Tag() != "Finish") continue;
        eng::Vec3 at = piece->Position();
        for (auto& [ref, x] : last)
          if (ref.get() == piece && at.z < 0 && (x < 0) != (at.x < 0) && std::fabs(at.y - 0.5f) < 1.5f) {
            ++passed;
            EXPECT_NEAR(at.y, 0.5f, 0.3f) << "a hazard in front, off the path";
          }
      }
    // Rebuilt after the comparison, so a hazard that is new in this frame has no earlier x and
    // cannot count as a pass until the next.
    last.clear();
    for (eng::GameObject* segment : Tower().Children())
      for (eng::GameObject* piece : segment->Children())
        if (piece->Tag() == "Finish") last.emplace_back(eng::ObjectRef(piece), piece->Position().x);
  }
  // Without a single pass the height check above would never have run.
  EXPECT_GT(passed, 0);
}

}  // namespace
