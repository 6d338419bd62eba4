// The cost of one frame of Spiral at top speed: the tower turning and climbing at time scale 1.3 with its
// eight segments (tiers, cookie steps, hazards and treats facing the camera), a segment built and the
// oldest removed every step, the character jumping now and then, and the frame's panels drawn into the
// frame's draw list. The character cannot be hit here, so the run goes on as long as the benchmark measures.
#include <benchmark/benchmark.h>

#include "engine/physics/collider_3d.h"
#include "minigames/frame/mini_game_control.h"
#include "minigames/spiral/spiral_manager.h"
#include "scene_bench.h"

namespace {

void BM_SpiralFrame(benchmark::State& state) {
  bench::SceneBench g("petgame-spiral-bench");
  g.stores.prefs->SetInt("Tutorial4", 1);
  g.LoadAndWait(spiral::kScene);
  g.Frames(30);  // the start screen settles
  SpiralManager::instance->EDSplash(false);
  SpiralManager::instance->MainChar->Object().Get<eng::Collider3D>()->SetEnabled(false);
  g.Frames(10);
  auto tap = [](int frame) {
    eng::FrameInput in;
    if (frame % 20 == 0) {
      in.pointer.push_back({eng::PointerEvent::Type::Press, {0.5f, 0.75f}, 0});
      in.pointer.push_back({eng::PointerEvent::Type::Release, {0.5f, 0.75f}, 0});
    }
    return in;
  };
  int frame = 0;
  while (MiniGameControl::GameTimeScale() < 1.3 || frame < 300) g.engine->Step(tap(frame++));  // top speed
  for (auto _ : state) g.engine->Step(tap(frame++));
  state.counters["draw_commands"] = static_cast<double>(g.engine->LastDrawList().commands.size());
  state.counters["segments"] = SpiralManager::instance->CaseFor->ChildCount();
  state.counters["time_scale"] = MiniGameControl::GameTimeScale();
}
BENCHMARK(BM_SpiralFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
