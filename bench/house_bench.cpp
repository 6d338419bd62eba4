// The cost of one frame of the house: the real "Main" scene with the pet, its clips and the HUD.
#include <benchmark/benchmark.h>

#include "scene_bench.h"

namespace {

void BM_HouseFrame(benchmark::State& state) {
  // A player past the intro, so the house is shown with nothing on top.
  bench::SceneBench g("petgame-house-bench");
  g.engine->LoadScene("Main");
  g.Frames(120);  // settle: first frames, the first check
  for (auto _ : state) g.engine->Step(g.input);
  state.counters["draw_commands"] = static_cast<double>(g.engine->LastDrawList().commands.size());
}
BENCHMARK(BM_HouseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
