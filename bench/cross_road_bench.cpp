// The cost of one frame of Cross Road at full pace: a hop every 0.3 s, so lanes are built ahead and taken
// away behind every few frames, the camera catches up and creeps, travellers cross every obstacle lane,
// and the frame's panels are drawn into the frame's draw list. The chick cannot be hit here, so the run
// goes on for as long as the benchmark measures.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_support.h"
#include "content/scenes.h"
#include "engine/engine.h"
#include "engine/physics/collider_3d.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "minigames/cross_road/cross_manager.h"
#include "platform/sdl/desktop_services.h"

namespace {

void BM_CrossRoadFrame(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "petgame-cross-bench";
  std::filesystem::remove_all(dir);
  bench::SilentLog log;
  plat::FileAssets assets(PET_ASSET_DIR);
  eng::ManualClock clock(1780315200LL * 1000000);
  auto saves = eng::SaveStore::Open((dir / "save.db").string(), log);
  auto prefs = eng::PrefStore::Open((dir / "prefs.db").string(), log);
  prefs->SetInt("Tutorial2", 1);
  eng::EngineServices s = bench::Services(log, clock, assets);
  s.saves = saves.get();
  s.prefs = prefs.get();
  s.view_width = 540;
  s.view_height = 960;
  {
    eng::Engine engine(s);
    content::RegisterScenes(engine);
    engine.LoadScene(cross_road::kScene);
    eng::FrameInput input;
    for (int i = 0; i < 30; ++i) engine.Step(input);  // the start screen settles
    CrossManager::instance->EDSplash(false);
    CrossManager::instance->Player->GetInChildren<eng::BoxCollider3D>()->SetEnabled(false);
    for (int i = 0; i < 10; ++i) engine.Step(input);
    int frame = 0;
    for (auto _ : state) {
      eng::FrameInput tap;
      if (++frame % 9 == 0) {
        tap.pointer.push_back({eng::PointerEvent::Type::Press, {0.5f, 0.6f}, 0});
        tap.pointer.push_back({eng::PointerEvent::Type::Release, {0.5f, 0.6f}, 0});
      }
      engine.Step(tap);
    }
    state.counters["draw_commands"] = static_cast<double>(engine.LastDrawList().commands.size());
    state.counters["lanes"] = CrossManager::instance->CaseFor->ChildCount();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CrossRoadFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
