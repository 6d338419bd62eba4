// The Play tap: the engine step of the frame that lets the house in (it replaces the loading screen
// at that frame's end) and of the house's first frame, after the loading screen's three seconds;
// and the slowest loading-screen frame, which reads the house's pictures and sounds in slices.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "bench_support.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "game/game.h"
#include "platform/sdl/desktop_services.h"

namespace {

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
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      if (i > 0) worst_loading = std::max(worst_loading, ms);  // the first builds the loading screen
    }
    eng::GameObject* play = engine.Find("StartButton");
    if (!play) {
      state.SkipWithError("no Play button after 3.5 s");
      return;
    }
    const eng::Vec2 px = engine.Render().CanvasToScreen(play->Position());
    const eng::Vec2 at{px.x / engine.Render().ViewWidth(), px.y / engine.Render().ViewHeight()};
    eng::FrameInput press = frame, release = frame;
    press.pointer.push_back({eng::PointerEvent::Type::Press, at, 0});
    release.pointer.push_back({eng::PointerEvent::Type::Release, at, 0});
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

}  // namespace
