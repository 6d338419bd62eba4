// The cost of one frame of Hop at its top speed (1.45): the track coming, a landing every 0.34 s that
// adds a stone ahead and takes one behind, a coin every sixth with the colour blending, the pet hopping,
// the frame's panels drawn into the frame's draw list. Both limits sit at x 0, so every stone comes
// straight at the pet and the run goes on for as long as the benchmark measures.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_support.h"
#include "content/scenes.h"
#include "engine/engine.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "minigames/hop/hop_manager.h"
#include "platform/sdl/desktop_services.h"

namespace {

void BM_HopFrame(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "petgame-hop-bench";
  std::filesystem::remove_all(dir);
  bench::SilentLog log;
  plat::FileAssets assets(PET_ASSET_DIR);
  eng::ManualClock clock(1780315200LL * 1000000);
  auto saves = eng::SaveStore::Open((dir / "save.db").string(), log);
  auto prefs = eng::PrefStore::Open((dir / "prefs.db").string(), log);
  prefs->SetInt("Tutorial3", 1);
  eng::EngineServices s = bench::Services(log, clock, assets);
  s.saves = saves.get();
  s.prefs = prefs.get();
  s.view_width = 540;
  s.view_height = 960;
  {
    eng::Engine engine(s);
    content::RegisterScenes(engine);
    engine.LoadScene(hop::kScene);
    eng::FrameInput input;
    for (int i = 0; i < 30; ++i) engine.Step(input);  // the start screen settles
    HopManager& game = *HopManager::instance;
    for (const eng::ObjectRef& limit : game.Limits) limit->SetPosition({0, 0, HopManager::kSpacing});
    game.EDSplash(false);
    for (int i = 0; i < 10; ++i) engine.Step(input);
    eng::FrameInput press;
    press.pointer.push_back({eng::PointerEvent::Type::Press, {0.5f, 0.7f}, 0});
    engine.Step(press);
    while (game.NewTimescale() < 1.44f) engine.Step(input);  // about 95 s of play to the top speed
    for (auto _ : state) engine.Step(input);
    state.counters["speed"] = game.NewTimescale();
    state.counters["platforms"] = game.CaseFor->ChildCount();
    state.counters["draw_commands"] = static_cast<double>(engine.LastDrawList().commands.size());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
