// What a frame of the idle house costs in the window (SDL's dummy driver): the quads drawn, the
// pixels filled and the render-target switches, each within its budget, every frame for three
// seconds of breathing and blinking; and the bytes of its textures and sounds.
#include <SDL.h>

#include <algorithm>
#include <array>

#include "content/scene_fixture.h"
#include "engine/audio/audio_system.h"
#include "engine/render/frame_stats.h"
#include "platform/sdl/desktop_loop.h"
#include "platform/sdl/video.h"
#include "state/value_manager.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
// Budgets at 540 x 960, of what the window draws into its frame. The list holds 66 quads over 2.86
// screens (the clear, the room's layers, the pet, the HUD). The room's still layers below the pet
// come from the layer cache, and a frame redraws only around what moved (the pet, the pumpkin):
// on SDL's software renderer, whose rectangles take in every picture they touch, at most 35 quads
// over 1.0 screen; on an accelerated one about 26 quads over 0.53. A little room above that.
constexpr int kQuadBudget = 40;
constexpr int64_t kPixelBudget = kWidth * kHeight * 11 / 10;
// Memory at 540 x 960: the pictures at the size they are drawn, the texts, the frame and the layer
// cache come to 8.8 MiB in the living room; the house's sounds, 16-bit, to 7.4 MiB (two music
// tracks make up a third of it).
constexpr size_t kTextureByteBudget = size_t{12} << 20;
constexpr size_t kSoundByteBudget = size_t{9} << 20;
constexpr int kTargetSwitchBudget = 2;     // into the frame texture and back to the window
constexpr int kTargetSwitchesOnBuild = 3;  // and first into the layer texture, when it is drawn anew

class IdleHouse : public scene_test::SceneTest {
 protected:
  std::array<float, 4> Meters() {
    std::array<float, 4> m{};
    for (size_t i = 0; i < m.size(); ++i) m[i] = ValueManager::instance->RoomValues.at(i).Valuee;
    return m;
  }
};

// The loop's time, and the wall clock moving with it as a real one would.
struct ClockTimer : plat::FrameTimer {
  explicit ClockTimer(eng::ManualClock& clock) : clock(clock) {}
  double NowSeconds() override { return now; }
  void SleepUntil(double seconds) override {
    if (seconds <= now) return;
    clock.Advance(seconds - now);
    now = seconds;
  }
  void Away(double seconds) {
    now += seconds;
    clock.Advance(seconds);
  }
  eng::ManualClock& clock;
  double now = 0;
};

void PushEvent(uint32_t type, SDL_WindowEventID window_event = SDL_WINDOWEVENT_NONE) {
  SDL_Event e{};
  e.type = type;
  e.window.event = window_event;
  SDL_PushEvent(&e);
}

// Minimises the window after `minimize_at` frames, closes it after `close_at`.
struct Script : eng::Component {
  int minimize_at = 0, close_at = 0, frames = 0;
  void OnFrame() override {
    ++frames;
    if (frames == minimize_at) PushEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    if (frames == close_at) PushEvent(SDL_QUIT);
  }
};

TEST_F(IdleHouse, EachFrameKeepsToItsBudgets) {
  auto video = plat::Video::OpenWindow(assets, log, "house", kWidth, kHeight);
  ASSERT_TRUE(video);
  video->SetSynchronous(true);  // no picture arrives late to redraw the layers
  E().SetViewSize(video->ViewSize().width, video->ViewSize().height);
  StartHouse();
  eng::FrameCounts worst;
  int worst_switches = 0, drawn = 0;
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    if (!video->DrawIfChanged(E().LastDrawList())) continue;
    ++drawn;
    if (frame < 3) {  // the still layers settle and are drawn into their texture
      EXPECT_LE(video->TargetSwitches(), kTargetSwitchesOnBuild);
      continue;
    }
    worst.quads = std::max(worst.quads, video->DrawnCounts().quads);
    worst.pixels_filled = std::max(worst.pixels_filled, video->DrawnCounts().pixels_filled);
    worst_switches = std::max(worst_switches, video->TargetSwitches());
  }
  EXPECT_GT(drawn, 80);  // the pet breathes: nearly every frame shows something new
  EXPECT_EQ(video->LayerCacheBuilds(), 1);
  EXPECT_GE(video->CachedCommands(), 5u);  // the room and its furniture
  EXPECT_LE(worst.quads, kQuadBudget);
  EXPECT_LE(worst.pixels_filled, kPixelBudget);
  EXPECT_LE(worst_switches, kTargetSwitchBudget);
  EXPECT_LE(video->TextureBytes(), kTextureByteBudget);
  EXPECT_LE(E().Audio().ClipBytes(), kSoundByteBudget);
}

// An hour minimised in the window charges the meters as an hour on the headless runner's clock
// does (`clock +3600`): the time away reaches the game only through the wall clock, at its next check.
TEST_F(IdleHouse, AnHourMinimisedChargesTheMetersAsTheRunnersClockDoes) {
  constexpr int kBefore = 3, kAfter = 31 * 30;  // the next check comes within 30 s
  auto video = plat::Video::OpenWindow(assets, log, "house", kWidth, kHeight);
  ASSERT_TRUE(video);
  E().SetViewSize(video->ViewSize().width, video->ViewSize().height);
  StartHouse();
  Script* script = E().CreateObject("Script")->Add<Script>();
  script->minimize_at = kBefore;
  script->close_at = kBefore + kAfter;
  E().SetTargetFrameRate(30);  // as the game runs: the runner's frame
  ClockTimer timer(clock);
  plat::LoopHooks hooks;
  int steps_asleep = -1;
  hooks.on_sleep = [&](bool asleep) {
    if (!asleep) {
      steps_asleep = script->frames - kBefore;
      return;
    }
    timer.Away(3600);
    PushEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
  };
  plat::RunDesktop(E(), *video, nullptr, hooks, &timer);
  EXPECT_EQ(steps_asleep, 0);
  const std::array<float, 4> windowed = Meters();

  video.reset();
  FreshStart();
  StartHouse();
  Step(kBefore);
  clock.Advance(3600);
  Step(kAfter);
  // To a hundredth of a point: the loop's clock rounds each frame to microseconds its own way.
  const std::array<float, 4> headless = Meters();
  for (size_t i = 0; i < headless.size(); ++i) EXPECT_NEAR(windowed[i], headless[i], 0.01) << "meter " << i;
  EXPECT_LT(windowed[0], 50);  // the hour was charged
}

}  // namespace
