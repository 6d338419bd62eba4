// The desktop loop in a window (SDL's dummy video driver under CTest): frames until the window
// closes, the view size kept in step, the frame-rate cap, the quit hook.
#include <SDL.h>

#include <chrono>

#include "engine/render/renderer.h"
#include "platform/platform_support.h"
#include "platform/sdl/desktop_loop.h"

namespace {

// Counts frames and closes the window after `frames_to_run`.
struct Closer : eng::Component {
  int frames_to_run = 3;
  int frames = 0;
  void OnFrame() override {
    if (++frames != frames_to_run) return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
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

}  // namespace
