// The cost of one frame of Jump Ring in a busy run: four rings tumbling in the water after a tap, the
// target, the bubbles, the clock and the frame's panels, drawn into the frame's draw list.
#include <benchmark/benchmark.h>

#include "minigames/jump_ring/jump_ring_manager.h"
#include "scene_bench.h"

namespace {

void BM_JumpRingFrame(benchmark::State& state) {
  bench::SceneBench g("petgame-ring-bench");
  g.stores.prefs->SetInt("Tutorial6", 1);
  g.LoadAndWait(jump_ring::kScene);
  g.Frames(30);  // the start screen settles
  JumpRingManager::instance->EDSplash(false);
  g.Frames(10);
  // A tap every second keeps the rings in the water, knocking into each other and the walls.
  int frame = 0;
  for (auto _ : state) {
    eng::FrameInput tap;
    if (++frame % 30 == 0) {
      tap.pointer.push_back({eng::PointerEvent::Type::Press, {frame % 60 ? 0.2f : 0.8f, 0.6f}, 0});
      tap.pointer.push_back({eng::PointerEvent::Type::Release, {frame % 60 ? 0.2f : 0.8f, 0.6f}, 0});
    }
    g.engine->Step(tap);
    if (JumpRingManager::isClick) JumpRingManager::instance->PlayAgain();  // the clock never runs out
  }
  state.counters["draw_commands"] = static_cast<double>(g.engine->LastDrawList().commands.size());
}
BENCHMARK(BM_JumpRingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
