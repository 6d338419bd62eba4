// The cost of one frame of the house: the real "Main" scene with the pet, its clips and the HUD.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_support.h"
#include "content/scenes.h"
#include "engine/engine.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "platform/sdl/desktop_services.h"

namespace {

void BM_HouseFrame(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "petgame-house-bench";
  std::filesystem::remove_all(dir);
  bench::SilentLog log;
  plat::FileAssets assets(PET_ASSET_DIR);
  eng::ManualClock clock(1780315200LL * 1000000);
  auto saves = eng::SaveStore::Open((dir / "save.db").string(), log);
  auto prefs = eng::PrefStore::Open((dir / "prefs.db").string(), log);
  // A player past the intro, so the house is shown with nothing on top.
  prefs->SetInt("NotFirstLaunch", 1);
  prefs->SetInt("IsTutorial", 1);
  eng::EngineServices s = bench::Services(log, clock, assets);
  s.saves = saves.get();
  s.prefs = prefs.get();
  s.view_width = 540;
  s.view_height = 960;
  {
    eng::Engine engine(s);
    content::RegisterScenes(engine);
    engine.LoadScene("Main");
    eng::FrameInput input;
    for (int i = 0; i < 120; ++i) engine.Step(input);  // settle: first frames, the first check
    for (auto _ : state) engine.Step(input);
    state.counters["draw_commands"] = static_cast<double>(engine.LastDrawList().commands.size());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HouseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
