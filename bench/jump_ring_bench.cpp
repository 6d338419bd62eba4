// The cost of one frame of Jump Ring in a busy run: four rings tumbling in the water after a tap, the
// target, the bubbles, the clock and the frame's panels, drawn into the frame's draw list.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_support.h"
#include "content/scenes.h"
#include "engine/engine.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "minigames/jump_ring/jump_ring_manager.h"
#include "platform/sdl/desktop_services.h"

namespace {

void BM_JumpRingFrame(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "petgame-ring-bench";
  std::filesystem::remove_all(dir);
  bench::SilentLog log;
  plat::FileAssets assets(PET_ASSET_DIR);
  eng::ManualClock clock(1780315200LL * 1000000);
  auto saves = eng::SaveStore::Open((dir / "save.db").string(), log);
  auto prefs = eng::PrefStore::Open((dir / "prefs.db").string(), log);
  prefs->SetInt("Tutorial6", 1);
  eng::EngineServices s = bench::Services(log, clock, assets);
  s.saves = saves.get();
  s.prefs = prefs.get();
  s.view_width = 540;
  s.view_height = 960;
  {
    eng::Engine engine(s);
    content::RegisterScenes(engine);
    engine.LoadScene(jump_ring::kScene);
    eng::FrameInput input;
    for (int i = 0; i < 30; ++i) engine.Step(input);  // the start screen settles
    JumpRingManager::instance->EDSplash(false);
    for (int i = 0; i < 10; ++i) engine.Step(input);
    // A tap every second keeps the rings in the water, knocking into each other and the walls.
    int frame = 0;
    for (auto _ : state) {
      eng::FrameInput tap;
      if (++frame % 30 == 0) {
        tap.pointer.push_back({eng::PointerEvent::Type::Press, {frame % 60 ? 0.2f : 0.8f, 0.6f}, 0});
        tap.pointer.push_back({eng::PointerEvent::Type::Release, {frame % 60 ? 0.2f : 0.8f, 0.6f}, 0});
      }
      engine.Step(tap);
      if (JumpRingManager::isClick) JumpRingManager::instance->PlayAgain();  // the clock never runs out
    }
    state.counters["draw_commands"] = static_cast<double>(engine.LastDrawList().commands.size());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_JumpRingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
