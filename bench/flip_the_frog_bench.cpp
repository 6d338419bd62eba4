// The cost of one frame of Flip the Frog in a busy run: a staircase of stones, coins, the frog, the
// spikes and the frame's panels, drawn into the frame's draw list.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_support.h"
#include "content/scenes.h"
#include "engine/engine.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "minigames/flip_the_frog/flip_the_frog_manager.h"
#include "platform/sdl/desktop_services.h"

namespace {

void BM_FlipTheFrogFrame(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "petgame-flip-bench";
  std::filesystem::remove_all(dir);
  bench::SilentLog log;
  plat::FileAssets assets(PET_ASSET_DIR);
  eng::ManualClock clock(1780315200LL * 1000000);
  auto saves = eng::SaveStore::Open((dir / "save.db").string(), log);
  auto prefs = eng::PrefStore::Open((dir / "prefs.db").string(), log);
  prefs->SetInt("Tutorial5", 1);
  eng::EngineServices s = bench::Services(log, clock, assets);
  s.saves = saves.get();
  s.prefs = prefs.get();
  s.view_width = 540;
  s.view_height = 960;
  {
    eng::Engine engine(s);
    content::RegisterScenes(engine);
    engine.LoadScene(flip::kScene);
    eng::FrameInput input;
    for (int i = 0; i < 30; ++i) engine.Step(input);  // the start screen settles
    FlipTheFrogManager* game = FlipTheFrogManager::Instance.get();
    game->EDSplash(false);
    for (int i = 0; i < 10; ++i) engine.Step(input);
    for (int i = 0; i < 8; ++i) {  // rows and coins up to the lead above the camera
      game->NewInstantiate();
      game->InstaCoin();
    }
    for (auto _ : state) engine.Step(input);
    state.counters["stones"] = game->LiveStones();
    state.counters["draw_commands"] = static_cast<double>(engine.LastDrawList().commands.size());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FlipTheFrogFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
