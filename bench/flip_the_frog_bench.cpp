// The cost of one frame of Flip the Frog in a busy run: a staircase of stones, coins, the frog, the
// spikes and the frame's panels, drawn into the frame's draw list.
#include <benchmark/benchmark.h>

#include "minigames/flip_the_frog/flip_the_frog_manager.h"
#include "scene_bench.h"

namespace {

void BM_FlipTheFrogFrame(benchmark::State& state) {
  bench::SceneBench g("petgame-flip-bench");
  g.stores.prefs->SetInt("Tutorial5", 1);
  g.LoadAndWait(flip::kScene);
  g.Frames(30);  // the start screen settles
  FlipTheFrogManager* game = FlipTheFrogManager::Instance.get();
  game->EDSplash(false);
  g.Frames(10);
  for (int i = 0; i < 8; ++i) {  // rows and coins up to the lead above the camera
    game->NewInstantiate();
    game->InstaCoin();
  }
  for (auto _ : state) g.engine->Step(g.input);
  state.counters["stones"] = game->LiveStones();
  state.counters["draw_commands"] = static_cast<double>(g.engine->LastDrawList().commands.size());
}
BENCHMARK(BM_FlipTheFrogFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
