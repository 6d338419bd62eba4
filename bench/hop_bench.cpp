// The cost of one frame of Hop at its top speed (1.45): the track coming, a landing every 0.34 s that
// adds a stone ahead and takes one behind, a coin every sixth with the colour blending, the pet hopping,
// the frame's panels drawn into the frame's draw list. Both limits sit at x 0, so every stone comes
// straight at the pet and the run goes on for as long as the benchmark measures.
#include <benchmark/benchmark.h>

#include "minigames/hop/hop_manager.h"
#include "scene_bench.h"

namespace {

void BM_HopFrame(benchmark::State& state) {
  bench::SceneBench g("petgame-hop-bench");
  g.stores.prefs->SetInt("Tutorial3", 1);
  g.LoadAndWait(hop::kScene);
  g.Frames(30);  // the start screen settles
  HopManager& game = *HopManager::instance;
  for (const eng::ObjectRef& limit : game.Limits) limit->SetPosition({0, 0, HopManager::kSpacing});
  game.EDSplash(false);
  g.Frames(10);
  eng::FrameInput press;
  press.pointer.push_back({eng::PointerEvent::Type::Press, {0.5f, 0.7f}, 0});
  g.engine->Step(press);
  while (game.NewTimescale() < 1.44f) g.engine->Step(g.input);  // about 95 s of play to the top speed
  for (auto _ : state) g.engine->Step(g.input);
  state.counters["speed"] = game.NewTimescale();
  state.counters["platforms"] = game.CaseFor->ChildCount();
  state.counters["draw_commands"] = static_cast<double>(g.engine->LastDrawList().commands.size());
}
BENCHMARK(BM_HopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
