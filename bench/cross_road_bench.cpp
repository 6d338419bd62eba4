// The cost of one frame of Cross Road at full pace: a hop every 0.3 s, so lanes are built ahead and taken
// away behind every few frames, the camera catches up and creeps, travellers cross every obstacle lane,
// and the frame's panels are drawn into the frame's draw list. The chick cannot be hit here, so the run
// goes on for as long as the benchmark measures.
#include <benchmark/benchmark.h>

#include "engine/physics/collider_3d.h"
#include "minigames/cross_road/cross_manager.h"
#include "scene_bench.h"

namespace {

void BM_CrossRoadFrame(benchmark::State& state) {
  bench::SceneBench g("petgame-cross-bench");
  g.stores.prefs->SetInt("Tutorial2", 1);
  g.LoadAndWait(cross_road::kScene);
  g.Frames(30);  // the start screen settles
  CrossManager::instance->EDSplash(false);
  CrossManager::instance->Player->GetInChildren<eng::BoxCollider3D>()->SetEnabled(false);
  g.Frames(10);
  int frame = 0;
  for (auto _ : state) {
    eng::FrameInput tap;
    if (++frame % 9 == 0) {
      tap.pointer.push_back({eng::PointerEvent::Type::Press, {0.5f, 0.6f}, 0});
      tap.pointer.push_back({eng::PointerEvent::Type::Release, {0.5f, 0.6f}, 0});
    }
    g.engine->Step(tap);
  }
  state.counters["draw_commands"] = static_cast<double>(g.engine->LastDrawList().commands.size());
  state.counters["lanes"] = CrossManager::instance->CaseFor->ChildCount();
}
BENCHMARK(BM_CrossRoadFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
