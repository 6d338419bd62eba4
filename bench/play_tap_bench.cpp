// The Play tap: the engine step of the frame that lets the house in (it replaces the loading screen
// at that frame's end) and of the house's first frame, after the loading screen's three seconds;
// and the slowest loading-screen frame, which reads the house's pictures and sounds in slices. In a
// window: the tap's whole frame (step, draw, present) and the frames until the house is complete.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <utility>

#include "bench_support.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "game/game.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/video.h"

namespace {

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// A press and a release on the Play button, or nothing when it is not there.
std::optional<std::pair<eng::FrameInput, eng::FrameInput>> TapOnPlay(eng::Engine& engine,
                                                                     const eng::FrameInput& frame) {
  eng::GameObject* play = engine.Find("StartButton");
  if (!play) return std::nullopt;
  const eng::Vec2 px = engine.Render().CanvasToScreen(play->Position());
  const eng::Vec2 at{px.x / engine.Render().ViewWidth(), px.y / engine.Render().ViewHeight()};
  eng::FrameInput press = frame, release = frame;
  press.pointer.push_back({eng::PointerEvent::Type::Press, at, 0});
  release.pointer.push_back({eng::PointerEvent::Type::Release, at, 0});
  return std::pair{press, release};
}

void BM_PlayTap(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "petgame-play-tap-bench";
  bench::SilentLog log;
  plat::FileAssets assets(PET_ASSET_DIR);
  eng::ManualClock clock(1780315200LL * 1000000);
  double tap = 0, first = 0, worst_loading = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    bench::Stores stores = bench::OpenStores(dir, log);
    eng::Engine engine(bench::PhoneServices(log, clock, assets, stores));
    game::StartGame(engine);
    eng::FrameInput frame;
    frame.dt = 1.0 / 30;
    for (int i = 0; i < 3 * 30 + 15; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      engine.Step(frame);
      const double ms = MsSince(t0);
      if (i > 0) worst_loading = std::max(worst_loading, ms);  // the first builds the loading screen
    }
    auto tap_input = TapOnPlay(engine, frame);
    if (!tap_input) {
      state.SkipWithError("no Play button after 3.5 s");
      return;
    }
    auto& [press, release] = *tap_input;
    engine.Step(press);
    state.ResumeTiming();
    auto t0 = std::chrono::steady_clock::now();
    engine.Step(release);
    auto t1 = std::chrono::steady_clock::now();
    engine.Step(frame);
    auto t2 = std::chrono::steady_clock::now();
    state.PauseTiming();
    tap += std::chrono::duration<double, std::milli>(t1 - t0).count();
    first += std::chrono::duration<double, std::milli>(t2 - t1).count();
    if (engine.ActiveSceneName() != "Main") state.SkipWithError("the house did not come");
    state.ResumeTiming();
  }
  state.counters["tap_frame_ms"] = tap / state.iterations();
  state.counters["house_first_frame_ms"] = first / state.iterations();
  state.counters["worst_loading_frame_ms"] = worst_loading;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PlayTap)->Unit(benchmark::kMillisecond)->Iterations(10);

// In a window (/0 dummy driver, /1 a display), every frame stepped and drawn as the desktop loop
// does: the tap's frame, the house's first, its slowest until every picture is in, and how many
// frames that took.
void BM_PlayTapWindow(benchmark::State& state) {
  if (!bench::UseVideoDriver(state)) return;
  auto dir = std::filesystem::temp_directory_path() / "petgame-play-tap-window-bench";
  bench::SilentLog log;
  plat::FileAssets assets(PET_ASSET_DIR);
  eng::ManualClock clock(1780315200LL * 1000000);
  double tap = 0, first = 0, worst_after = 0, frames_to_complete = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    auto video = plat::Video::OpenWindow(assets, log, "play tap", 540, 960);
    if (!video) {
      state.SkipWithError("no window");
      return;
    }
    bench::Stores stores = bench::OpenStores(dir, log);
    eng::Engine engine(bench::PhoneServices(log, clock, assets, stores));
    engine.SetViewSize(video->ViewSize().width, video->ViewSize().height);
    game::StartGame(engine);
    eng::FrameInput frame;
    frame.dt = 1.0 / 30;
    auto step_and_draw = [&](const eng::FrameInput& input) {
      auto t0 = std::chrono::steady_clock::now();
      engine.Step(input);
      video->DrawIfChanged(engine.LastDrawList());
      return MsSince(t0);
    };
    for (int i = 0; i < 3 * 30 + 15; ++i) step_and_draw(frame);
    auto tap_input = TapOnPlay(engine, frame);
    if (!tap_input) {
      state.SkipWithError("no Play button after 3.5 s");
      return;
    }
    step_and_draw(tap_input->first);
    state.ResumeTiming();
    tap += step_and_draw(tap_input->second);
    first += step_and_draw(frame);
    state.PauseTiming();
    int n = 1;
    for (; n < 300 && video->PicturesLeftOut() > 0; ++n) {
      SDL_Delay(1);  // the texture workers' time between frames
      worst_after = std::max(worst_after, step_and_draw(frame));
    }
    frames_to_complete += n;
    if (engine.ActiveSceneName() != "Main") state.SkipWithError("the house did not come");
    state.ResumeTiming();
  }
  state.counters["tap_frame_ms"] = tap / state.iterations();
  state.counters["house_first_frame_ms"] = first / state.iterations();
  state.counters["worst_frame_until_complete_ms"] = worst_after;
  state.counters["frames_until_complete"] = frames_to_complete / state.iterations();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PlayTapWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
