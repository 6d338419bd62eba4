// The cost of one frame of Spiral at top speed: the tower turning and climbing at time scale 1.3 with its
// eight segments (tiers, cookie steps, hazards and treats facing the camera), a segment built and the
// oldest removed every step, the character jumping now and then, and the frame's panels drawn into the
// frame's draw list. The character cannot be hit here, so the run goes on as long as the benchmark measures.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_support.h"
#include "content/scenes.h"
#include "engine/engine.h"
#include "engine/physics/collider_3d.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "minigames/frame/mini_game_control.h"
#include "minigames/spiral/spiral_manager.h"
#include "platform/sdl/desktop_services.h"

namespace {

void BM_SpiralFrame(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "petgame-spiral-bench";
  std::filesystem::remove_all(dir);
  bench::SilentLog log;
  plat::FileAssets assets(PET_ASSET_DIR);
  eng::ManualClock clock(1780315200LL * 1000000);
  auto saves = eng::SaveStore::Open((dir / "save.db").string(), log);
  auto prefs = eng::PrefStore::Open((dir / "prefs.db").string(), log);
  prefs->SetInt("Tutorial4", 1);
  eng::EngineServices s = bench::Services(log, clock, assets);
  s.saves = saves.get();
  s.prefs = prefs.get();
  s.view_width = 540;
  s.view_height = 960;
  {
    eng::Engine engine(s);
    content::RegisterScenes(engine);
    engine.LoadScene(spiral::kScene);
    eng::FrameInput input;
    for (int i = 0; i < 30; ++i) engine.Step(input);  // the start screen settles
    SpiralManager::instance->EDSplash(false);
    SpiralManager::instance->MainChar->Object().Get<eng::Collider3D>()->SetEnabled(false);
    for (int i = 0; i < 10; ++i) engine.Step(input);
    auto tap = [](int frame) {
      eng::FrameInput in;
      if (frame % 20 == 0) {
        in.pointer.push_back({eng::PointerEvent::Type::Press, {0.5f, 0.75f}, 0});
        in.pointer.push_back({eng::PointerEvent::Type::Release, {0.5f, 0.75f}, 0});
      }
      return in;
    };
    int frame = 0;
    while (MiniGameControl::GameTimeScale() < 1.3 || frame < 300) engine.Step(tap(frame++));  // top speed
    for (auto _ : state) engine.Step(tap(frame++));
    state.counters["draw_commands"] = static_cast<double>(engine.LastDrawList().commands.size());
    state.counters["segments"] = SpiralManager::instance->CaseFor->ChildCount();
    state.counters["time_scale"] = MiniGameControl::GameTimeScale();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SpiralFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
