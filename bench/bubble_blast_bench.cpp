// Bubble Blast: one frame of a run on a full board (the pile settled, the finger drawing a chain), and
// the scene changes around it: the house to the game's start screen, and back.
#include <benchmark/benchmark.h>

#include "minigames/bubble_blast/bubble_blast_manager.h"
#include "scene_bench.h"

namespace {

void BM_BubbleBlastFullBoardFrame(benchmark::State& state) {
  bench::SceneBench g("petgame-bubble-bench");
  g.LoadAndWait("BubbleBlast");
  g.Frames(30);  // the start screen settles
  BubbleBlastManager::instance->EDSplash(false);
  g.Frames(120);  // the board falls into its heap
  for (auto _ : state) g.engine->Step(g.input);
  state.counters["bubbles"] = static_cast<double>(BubbleBlastManager::instance->Board()->Children().size());
  state.counters["draw_commands"] = static_cast<double>(g.engine->LastDrawList().commands.size());
}
BENCHMARK(BM_BubbleBlastFullBoardFrame)->Unit(benchmark::kMicrosecond);

// The frames that build the game's scene in place of the house, and the house's in place of the game.
void BM_HouseToBubbleBlastAndBack(benchmark::State& state) {
  bench::SceneBench g("petgame-bubble-bench");
  g.LoadAndWait("Main");
  g.Frames(60);
  for (auto _ : state) {
    g.LoadAndWait("BubbleBlast");
    g.LoadAndWait("Main");
  }
}
BENCHMARK(BM_HouseToBubbleBlastAndBack)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
