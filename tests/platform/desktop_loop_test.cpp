// The desktop loop in a window (SDL's dummy video driver under CTest): frames until the window
// closes, the view size kept in step, the frame-rate cap, the quit hook, the sleep while unseen.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/render/renderer.h"
#include "platform/platform_support.h"
#include "platform/sdl/desktop_loop.h"

namespace {

void PushWindowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.window.type = SDL_WINDOWEVENT;
  e.window.event = id;
  SDL_PushEvent(&e);
}

// Counts frames, keeps each frame's dt and wall clock, and closes the window after `frames_to_run`.
struct Closer : eng::Component {
  int frames_to_run = 3;
  int frames = 0;
  int event_after = 0;  // frames; 0: never
  SDL_WindowEventID event = SDL_WINDOWEVENT_MINIMIZED;
  std::vector<double> dts;
  std::vector<int64_t> clock_micros;
  void OnFrame() override {
    dts.push_back(GetEngine().Time().unscaled_delta);
    clock_micros.push_back(GetEngine().Clock().NowUnixMicros());
    ++frames;
    if (frames == event_after) PushWindowEvent(event);
    if (frames != frames_to_run) return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
};

// Time that moves only when the loop sleeps to its next frame, or when the test says.
struct TestTimer : plat::FrameTimer {
  double now = 100;
  double NowSeconds() override { return now; }
  void SleepUntil(double seconds) override { now = std::max(now, seconds); }
};

class DesktopLoop : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    video = plat::Video::OpenWindow(assets, log, "loop", 600, 960);
    ASSERT_TRUE(video);
    closer = E().CreateObject("Closer")->Add<Closer>();
    audio = plat::AudioOut::Open(E().Audio(), log);
  }
  void TearDown() override {
    audio.reset();
    video.reset();
    EngineTest::TearDown();
  }
  std::unique_ptr<plat::Video> video;
  std::unique_ptr<plat::AudioOut> audio;
  Closer* closer = nullptr;
};

TEST_F(DesktopLoop, RunsFramesUntilTheWindowClosesThenQuitsOnce) {
  E().SetTargetFrameRate(0);
  int quits = 0;
  plat::LoopHooks hooks;
  hooks.on_quit = [&] { ++quits; };
  EXPECT_EQ(plat::RunDesktop(E(), *video, audio.get(), hooks), 0);
  EXPECT_EQ(closer->frames, 3);  // the next poll sees the close
  EXPECT_EQ(quits, 1);
  // The 600-point window letterboxes the view to 540 x 960.
  EXPECT_EQ(E().Render().ViewWidth(), 540);
  EXPECT_EQ(E().Render().ViewHeight(), 960);
  EXPECT_FALSE(video->Capture().Empty());
}

TEST_F(DesktopLoop, WaitsOutTheFrameForTheTargetRate) {
  E().SetTargetFrameRate(20);
  closer->frames_to_run = 4;
  auto start = std::chrono::steady_clock::now();
  plat::RunDesktop(E(), *video, nullptr, {});
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(seconds, 4 * 0.05 - 0.005);  // four whole frames at 20 a second
}

TEST_F(DesktopLoop, SleepsWhileMinimisedAndWakesOneFrameLaterWithTheTimeAwayOnTheWallClock) {
  E().SetTargetFrameRate(30);
  closer->event_after = 3;
  closer->frames_to_run = 5;
  TestTimer timer;
  int frames_asleep = -1;
  int frames_at_wake = -1;
  bool audio_paused = false;
  plat::LoopHooks hooks;
  hooks.on_sleep = [&](bool asleep) {
    if (!asleep) {
      frames_at_wake = closer->frames;
      return;
    }
    frames_asleep = closer->frames;
    audio_paused = audio->Paused();
    timer.now += 3600;  // an hour away
    clock.Advance(3600);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  };
  plat::RunDesktop(E(), *video, audio.get(), hooks, &timer);

  EXPECT_EQ(frames_asleep, 3);
  EXPECT_EQ(frames_at_wake, 3);  // no step while asleep
  EXPECT_TRUE(audio_paused);
  EXPECT_FALSE(audio->Paused());
  ASSERT_EQ(closer->dts.size(), 5u);
  for (size_t i = 1; i < closer->dts.size(); ++i)  // the first frame back too: one frame's time
    EXPECT_NEAR(closer->dts[i], 1.0 / 30, 1e-9) << "frame " << i;
  EXPECT_EQ(closer->clock_micros[3] - closer->clock_micros[2], int64_t{3600} * 1000000);
}

TEST_F(DesktopLoop, KeepsDrawingWhenTheWindowOnlyLosesFocus) {
  E().SetTargetFrameRate(0);
  closer->frames_to_run = 4;
  closer->event_after = 1;
  closer->event = SDL_WINDOWEVENT_FOCUS_LOST;
  bool slept = false;
  plat::LoopHooks hooks;
  hooks.on_sleep = [&](bool) { slept = true; };
  plat::RunDesktop(E(), *video, audio.get(), hooks);
  EXPECT_EQ(closer->frames, 4);
  EXPECT_FALSE(slept);
}

TEST_F(DesktopLoop, ClosingWhileAsleepQuits) {
  E().SetTargetFrameRate(0);
  closer->event_after = 2;
  closer->frames_to_run = 0;
  int quits = 0;
  plat::LoopHooks hooks;
  hooks.on_sleep = [&](bool asleep) {
    if (!asleep) return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  };
  hooks.on_quit = [&] { ++quits; };
  EXPECT_EQ(plat::RunDesktop(E(), *video, audio.get(), hooks), 0);
  EXPECT_EQ(closer->frames, 2);
  EXPECT_EQ(quits, 1);
}

}  // namespace
