// Hop played through the frame from the house: the track waiting for the press, the coins, the shrink
// and the speed-up, the steering, each platform counted once, and the world frozen outside a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/scene_fixture.h"
#include "engine/physics/collider_3d.h"
#include "engine/tween/tween.h"
#include "house/room_manager.h"
#include "minigames/frame/mini_game_control.h"
#include "minigames/frame/mini_game_sound.h"
#include "minigames/hop/hop_looks.h"
#include "minigames/hop/hop_manager.h"
#include "services/ads.h"

namespace {

using State = MiniGameControl::MiniGmEnums;
using Type = eng::PointerEvent::Type;

// The cases below are plain lambdas that take the fixture by reference, so the helpers are public
// and the base's Tap, Step and StepSeconds are made public again with using.
class HopTest : public scene_test::SceneTest {
 public:
  using SceneTest::Tap;
  using test::EngineTest::Step;
  using test::EngineTest::StepSeconds;

  // From the house into Hop's start screen, its tutorial seen.
  void ShowStartScreen() {
    prefs->SetInt("Tutorial3", 1);
    StartHouse();
    Ads::CurrectMiniGame = hop::kIndex;
    RoomManager::instance->GoToMiniGame(hop::kScene);
    StepSeconds(1);
    ASSERT_TRUE(Shown("HopSplash"));
  }

  // Leaves the run shown but still waiting for its first press, 0.3 s after the tap. A failed
  // ASSERT returns only from the function it stands in, so the failure has to be asked for after
  // ShowStartScreen, and callers of Enter must ask again.
  void Enter(int coins = 100) {
    prefs->SetInt("Coins", coins);
    ShowStartScreen();
    if (HasFatalFailure()) return;
    Tap("HopPlay");
    StepSeconds(0.3);
    ASSERT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
  }
  // Each call plays exactly one frame holding this one event, so a press followed by a move
  // already costs two frames. Tests with tight bounds count those frames in.
  void Finger(Type type, float x, float y = 0.7f) {
    eng::FrameInput in;
    in.pointer.push_back({type, {x, y}, 0});
    Step(1, in);
  }
  // These helpers look everything up anew at each call, so they stay right after FreshStart; a
  // reference kept from one case must not be used in the next.
  HopManager& Game() { return *HopManager::instance; }
  eng::GameObject& Track() { return *Game().CaseFor; }
  eng::GameObject& Character() { return *Game().Character; }
  // Counts from 0 in the order of the track's children, so the sixth platform is Platform(5). The
  // index must be below ChildCount().
  eng::GameObject& Platform(int i) { return *Track().Children()[i]; }
  // One of the game's sound sources plays the clip of that name.
  bool Playing(const std::string& clip) {
    // A source slot may be empty, silent or without a clip, so each is checked before the name is
    // read. The name matches by substring, so a longer clip name also counts.
    for (const auto& ref : MiniGameSound::instance->AudioSrc)
      if (eng::AudioSource* s = ref.get();
          s && s->IsPlaying() && s->clip && s->clip->Name().find(clip) != std::string::npos)
        return true;
    return false;
  }
  // The coin hangs under the platform's first part as a further child, so more than one child
  // there means a coin.
  bool HasCoin(eng::GameObject& platform) { return platform.Children()[0]->ChildCount() > 1; }
  // One part switched off is enough for false. Each part must carry a BoxCollider3D, as the result
  // of Get is used unchecked.
  bool PartsOn(eng::GameObject& platform) {
    bool on = true;
    for (eng::GameObject* part : platform.Children()) on = on && part->Get<eng::BoxCollider3D>()->Enabled();
    return on;
  }
  // The stone under the character put where it is, so the landings go on while a test looks elsewhere.
  void KeepLanding() {
    // Moves every platform the track has now, in x only; y and z stay, so the landings keep their
    // timing. Platforms added later keep their own x.
    for (eng::GameObject* p : Track().Children()) {
      eng::Vec3 at = p->LocalPosition();
      p->SetLocalPosition({Character().Position().x, at.y, at.z});
    }
  }
};

// The single-precision figures the game computes with: the scale after n shrinks, the speed after n rises.
float ScaleAfter(int shrinks) {
  // Subtracts step by step instead of computing 1 - 0.1 * n, because the tests compare with
  // EXPECT_EQ and the rounding of each step must be the same. Four shrinks end a hair below 0.6f.
  float s = 1;
  for (int i = 0; i < shrinks; ++i) s -= 0.1f;
  return s;
}
// Adds step by step for the same reason. Eight rises end just under 1.4f, so a ninth still happens
// and the top speed is about 1.45, not 1.4.
float SpeedAfter(int rises) {
  float s = 1;
  for (int i = 0; i < rises; ++i) s += 0.05f;
  return s;
}

struct Case {
  const char* name;
  std::function<void(HopTest&)> run;
};

// Each case begins where Enter ends: four platforms on a track at z 0, 100 coins, and no press
// yet.
const Case kCases[] = {
    {"before the first press nothing moves and nothing lands",
     [](HopTest& t) {
       eng::Vec3 at = t.Character().Position();
       t.StepSeconds(2);
       EXPECT_EQ(t.Track().Position().z, 0);
       EXPECT_EQ(t.Character().Position(), at);
       EXPECT_EQ(t.Track().ChildCount(), 4);
       EXPECT_EQ(MiniGameControl::GameTimeScale(), 0);
       EXPECT_FALSE(HopManager::IsClicked);
       t.Finger(Type::Press, 0.5f);
       t.StepSeconds(0.5);
       // Half a second at 10 units a second is 5 units; the bound of 4.5 leaves room for a frame
       // or so of delay.
       EXPECT_LT(t.Track().Position().z, -4.5f) << "10 units a second once pressed";
     }},
    {"a touch on the pause button is no press: the track still waits after the resume",
     [](HopTest& t) {
       t.Tap("PauseButton");
       t.StepSeconds(0.5);
       ASSERT_EQ(MiniGameControl::CurrectMini, State::PauseMeny);
       t.Tap("ResumeButton");
       t.StepSeconds(1);
       ASSERT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
       EXPECT_FALSE(HopManager::IsClicked);
       EXPECT_EQ(t.Track().Position().z, 0);
     }},
    {"the sixth platform carries the first coin",
     [](HopTest& t) {
       for (int i = 0; i < 4; ++i) EXPECT_FALSE(t.HasCoin(t.Platform(i)));
       // Each CollectCube adds one platform to the four already there: this call makes the fifth,
       // Platform(4), and the next one the sixth, Platform(5).
       t.Game().CollectCube();
       EXPECT_FALSE(t.HasCoin(t.Platform(4)));
       t.Game().CollectCube();
       EXPECT_TRUE(t.HasCoin(t.Platform(5)));
       for (int i = 0; i < 6; ++i) t.Game().CollectCube();
       EXPECT_FALSE(t.HasCoin(t.Platform(10)));
       EXPECT_TRUE(t.HasCoin(t.Platform(11))) << "and every sixth after it";
     }},
    {"after 84 platforms the scale is 0.6 and stays; the speed tops out after 189",
     [](HopTest& t) {
       // n is the number of platforms after the call, so the loop makes 246 calls and ends at 250.
       for (int n = 5; n <= 250; ++n) t.Game().CollectCube();
       EXPECT_EQ(t.Platform(19).LocalScale().x, 1);
       // A shrink comes with every 21st platform: the 21st, 42nd, 63rd and 84th, at indices 20,
       // 41, 62 and 83. Index 82 therefore still has three shrinks and index 83 the fourth.
       EXPECT_EQ(t.Platform(20).LocalScale().x, ScaleAfter(1)) << "the 21st shrinks";
       EXPECT_EQ(t.Platform(82).LocalScale().x, ScaleAfter(3));
       EXPECT_EQ(t.Platform(83).LocalScale().x, ScaleAfter(4));
       EXPECT_LT(ScaleAfter(4), 0.6f);
       EXPECT_EQ(t.Platform(249).LocalScale().x, ScaleAfter(4));
       EXPECT_EQ(t.Platform(83).LocalScale().z, 1) << "z stays";
       EXPECT_EQ(t.Track().ChildCount(), 250);
       // The speed rises on the same count of 21, and 9 * 21 = 189. By 250 platforms eleven
       // multiples of 21 have passed, yet only nine rises are in the speed, which shows the cap.
       EXPECT_EQ(t.Game().NewTimescale(), SpeedAfter(9));
       EXPECT_NEAR(SpeedAfter(9), 1.45f, 1e-5);
       EXPECT_LT(SpeedAfter(8), 1.4f);
     }},
    {"the speed reaches 1.45 on the 189th platform, not before",
     [](HopTest& t) {
       // 184 calls bring the four platforms to 188, one short of the ninth multiple of 21.
       for (int n = 5; n < 189; ++n) t.Game().CollectCube();
       EXPECT_EQ(t.Game().NewTimescale(), SpeedAfter(8));
       t.Game().CollectCube();
       EXPECT_EQ(t.Game().NewTimescale(), SpeedAfter(9));
     }},
    {"the pause freezes the track; after the resume it waits for a press",
     [](HopTest& t) {
       t.Finger(Type::Press, 0.5f);
       t.KeepLanding();
       t.StepSeconds(0.2);
       t.Finger(Type::Release, 0.5f);
       t.Tap("PauseButton");
       t.StepSeconds(0.5);
       ASSERT_EQ(MiniGameControl::CurrectMini, State::PauseMeny);
       // Read once the pause is in force, so whatever the track moved before that does not matter;
       // the later checks compare with this value.
       float z = t.Track().Position().z;
       t.StepSeconds(2);
       EXPECT_EQ(t.Track().Position().z, z);
       t.Tap("ResumeButton");
       t.StepSeconds(1);
       ASSERT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
       EXPECT_EQ(t.Track().Position().z, z);
       EXPECT_EQ(MiniGameControl::GameTimeScale(), 0);
       t.Finger(Type::Press, 0.5f);
       t.StepSeconds(0.1);
       EXPECT_LT(t.Track().Position().z, z);
       EXPECT_EQ(MiniGameControl::GameTimeScale(), 1);
     }},
    {"a drag steers at 5 units a second at most, within the limits; a release keeps x",
     [](HopTest& t) {
       t.Finger(Type::Press, 0.5f);
       t.Finger(Type::Move, 0.98f);
       t.StepSeconds(0.2);
       float x = t.Character().Position().x;
       EXPECT_GT(x, 0.5f);
       // The 0.2 s of play and the two frames of the press and the move make about 0.267 s, so at
       // 5 units a second x can be at most 1.33.
       EXPECT_LE(x, 5 * (0.2f + 2 / 30.0f) + 1e-4f);
       t.StepSeconds(1);
       EXPECT_EQ(t.Character().Position().x, t.Game().Limits[1]->Position().x);
       t.Finger(Type::Move, 0.6f);
       t.StepSeconds(0.1);
       t.Finger(Type::Release, 0.6f);
       // Read after the frame of the release, so a last step of steering in that frame is not
       // taken for drift.
       x = t.Character().Position().x;
       t.StepSeconds(0.3);
       EXPECT_EQ(t.Character().Position().x, x);
     }},
    {"a landing switches off its own platform's parts only, and counts once",
     [](HopTest& t) {
       t.Finger(Type::Press, 0.5f);
       t.KeepLanding();
       // Every landing adds a platform, so the first makes five and the second six. The limit of
       // 30 frames keeps a run without landings from looping forever; the count check after it
       // then fails.
       for (int frame = 0; frame < 30 && t.Track().ChildCount() < 6; ++frame) t.Step();  // the second lands
       EXPECT_EQ(t.Track().ChildCount(), 6);
       EXPECT_FALSE(t.PartsOn(t.Platform(1)));
       EXPECT_TRUE(t.PartsOn(t.Platform(2))) << "the next platform's areas are its own";
       EXPECT_EQ(t.Game().Char->State(), "Jump");
       EXPECT_TRUE(t.Playing("hop_land"));
       t.StepSeconds(0.3);
       EXPECT_EQ(t.Track().ChildCount(), 6) << "still over the same platform: nothing more";
     }},
    {"a miss plays Dead and opens the panel 0.2 s later",
     [](HopTest& t) {
       for (int i = 1; i < 4; ++i) {  // the first stays under the character, the second is out of reach
         eng::Vec3 at = t.Platform(i).LocalPosition();
         t.Platform(i).SetLocalPosition({-1.5f, at.y, at.z});
       }
       t.Finger(Type::Press, 0.5f);
       // Stops on the very frame the animation turns to Dead, so the waits below are measured from
       // the miss.
       for (int frame = 0; frame < 30 && t.Game().Char->State() != "Dead"; ++frame) t.Step();
       EXPECT_EQ(t.Game().Char->State(), "Dead");
       EXPECT_TRUE(t.Playing("hop_miss"));
       // The panel is looked for 0.1 s and 0.3 s after the miss, on either side of the 0.2 s
       // delay, so a frame more or less does not upset the case.
       t.StepSeconds(0.1);
       EXPECT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
       t.StepSeconds(0.2);
       EXPECT_EQ(MiniGameControl::CurrectMini, State::GameOver);
       float z = t.Track().Position().z;
       t.StepSeconds(1);
       EXPECT_EQ(t.Track().Position().z, z) << "frozen behind the panel";
     }},
};

TEST_F(HopTest, TheRulesOfARun) {
  // FreshStart gives each case a new game. A fatal failure inside a case ends only its lambda, but
  // it is still seen after the next Enter, and the loop stops there.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    Enter();
    if (HasFatalFailure()) return;
    c.run(*this);
  }
}

TEST_F(HopTest, TheStartScreenHasNoPlatformsAndItsHopRunsOnRealTime) {
  ShowStartScreen();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Track().ChildCount(), 0);
  EXPECT_EQ(E().Time().scale, 0);
  // The hop moves the character's first child, not the character itself, so the child's local y is
  // what has to change.
  eng::GameObject& look = *Character().Children()[0];
  float y = look.LocalPosition().y;
  StepSeconds(0.1);
  EXPECT_NE(look.LocalPosition().y, y) << "the pet hops while time stands";
  Finger(Type::Press, 0.5f);
  StepSeconds(0.5);
  EXPECT_EQ(Track().ChildCount(), 0) << "a touch on the start screen is no press";
  EXPECT_FALSE(HopManager::IsClicked);
}

// The track and the steering go by scaled seconds, not frames: 60 frames a second give what 30 give.
TEST_F(HopTest, SixtyFramesASecondGiveWhatThirtyGive) {
  // The fields hold other things than their names say: x is the track's z, y is the character's x.
  std::vector<eng::Vec2> seen;  // the track's z and the character's x after 0.2 s of a drag
  for (double dt : {1.0 / 30, 1.0 / 60}) {
    FreshStart();
    Enter();
    // Sets the frame length itself and moves the test clock by the same amount, so that engine and
    // clock agree at both rates.
    auto frame = [&](std::vector<eng::PointerEvent> pointer) {
      eng::FrameInput in;
      in.dt = dt;
      in.pointer = std::move(pointer);
      E().Step(in);
      clock.Advance(dt);
    };
    frame({{Type::Press, {0.5f, 0.7f}, 0}});
    frame({{Type::Move, {0.9f, 0.7f}, 0}});
    // Six frames at 30 a second, twelve at 60; rounding keeps an inexact quotient from losing one.
    // With the press and the move that is 8/30 = 0.267 s against 14/60 = 0.233 s, so the two runs
    // differ by one frame of 1/30 s, which the tolerances below allow.
    for (int i = 0, n = static_cast<int>(std::lround(0.2 / dt)); i < n; ++i) frame({});
    seen.push_back({Track().Position().z, Character().Position().x});
  }
  // Within the length of one frame of 1/30 s (a push per frame would give twice the way at 60).
  EXPECT_NEAR(seen[0].x, seen[1].x, 10 / 30.0f + 1e-4f);
  EXPECT_NEAR(seen[0].y, seen[1].y, 5 / 30.0f + 1e-4f);
  EXPECT_GT(seen[1].y, 0.8f);
  // At 30 frames a second the move and the six frames after it steer for 7/30 s, at most 1.17
  // units.
  EXPECT_LT(seen[0].y, 1.4f) << "short of the limit, so the steering's pace shows";
}

// Ten minutes of play at 30 frames a second, the finger steering for the next stone as a player would
// (reading the game's own report, as the runner's dump shows it), every run continued when it ends:
// platforms, objects, tweens and memory stay within a run's worth, and the speed reached its cap.
TEST_F(HopTest, TenMinutesOfSteeringHoldABoundedWorld) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kMinutes = 2;  // every frame is several times slower there, and freed memory is held back
  constexpr bool kMemoryTells = false;
#else
  constexpr int kMinutes = 10;
  constexpr bool kMemoryTells = true;
#endif
  // Every game over is followed by a paid continue, so the run needs a large purse to reach its
  // end.
  Enter(100000);
  float finger = 0.5f;
  Finger(Type::Press, finger);
  const int start = SceneObjects();
  int most_objects = 0, most_platforms = 0, most_tweens = 0, continues = 0;
  float fastest = 0;
  double memory_after_a_minute = 0;
  for (int frame = 0; frame < kMinutes * 60 * 30; ++frame) {
    // Growth in the first minute is left out; only what is added after frame 1800 counts against
    // the limit.
    if (frame == 60 * 30) memory_after_a_minute = test::ResidentMegabytes();
    if (MiniGameControl::CurrectMini == State::GameOver) {
      // The finger must be lifted to tap the button, and pressed again afterwards because a
      // continued track waits for a press.
      Finger(Type::Release, finger);
      Tap("PayContinueButton");
      StepSeconds(0.5);
      Finger(Type::Press, finger);
      ++continues;
    }
    nlohmann::ordered_json game;
    Game().Report(game);
    if (!game["next"].empty()) {
      // An offset in world units becomes a share of the screen by dividing by 7: a stone 1.4 units
      // to the right moves the finger by 0.2.
      const float to = game["next"][0][0].get<float>() - game["steer_x"].get<float>();
      finger = std::clamp(finger + to / 7, 0.02f, 0.98f);
    }
    Finger(Type::Move, finger);
    // Kept as a maximum over all frames, since a continue starts again at speed 1.
    fastest = std::max(fastest, Game().NewTimescale());
    most_objects = std::max(most_objects, SceneObjects());
    most_platforms = std::max(most_platforms, Track().ChildCount());
    most_tweens = std::max(most_tweens, E().Tweens().RunningCount());
  }
  EXPECT_GT(MiniGameControl::Points, 100 * kMinutes) << continues << " continues";
  // Reached only if at least one run got to its 189th platform without a miss.
  EXPECT_EQ(fastest, SpeedAfter(9));
  EXPECT_LE(most_platforms, 8);
  EXPECT_LT(most_objects, start + 60);
  EXPECT_LT(most_tweens, 10);
  if (kMemoryTells) {
    EXPECT_LT(test::ResidentMegabytes() - memory_after_a_minute, 8);
  }
}

}  // namespace
