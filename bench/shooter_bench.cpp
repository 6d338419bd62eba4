// Ball Merge: one frame of a run with a container full to the dropper (the pile settled and still
// merging), and the scene changes around it: the house to the game's start screen, and back.
#include <benchmark/benchmark.h>

#include "minigames/shooter/shooter_manager.h"
#include "scene_bench.h"

namespace {

void BM_ShooterFullContainerFrame(benchmark::State& state) {
  bench::SceneBench g("petgame-shooter-bench");
  g.LoadAndWait("Shooter");
  g.Frames(30);  // the start screen settles
  ShooterManager::instance->EDSplash(false);
  // A heap of mixed sizes up the container, then balls let go on top of it.
  for (int i = 0; i < 90; ++i)
    ShooterManager::instance->CreateBallDirect(
        {-1.4f + 0.4f * static_cast<float>(i % 8), -2.2f + 0.45f * static_cast<float>(i / 8), 0},
        i % 3 + 3 * ((i / 8) % 2));
  for (int i = 0; i < 60; ++i) {
    g.Tap({0.3f + 0.4f * static_cast<float>(i % 5) / 4, 0.6f});
    g.Frames(3);
  }
  g.Frames(30);
  for (auto _ : state) g.engine->Step(g.input);
  state.counters["balls"] = static_cast<double>(ShooterManager::instance->CaseFall->Children().size());
  state.counters["draw_commands"] = static_cast<double>(g.engine->LastDrawList().commands.size());
}
BENCHMARK(BM_ShooterFullContainerFrame)->Unit(benchmark::kMicrosecond);

void BM_HouseToShooterAndBack(benchmark::State& state) {
  bench::SceneBench g("petgame-shooter-bench");
  g.LoadAndWait("Main");
  g.Frames(60);
  for (auto _ : state) {
    g.LoadAndWait("Shooter");
    g.LoadAndWait("Main");
  }
}
BENCHMARK(BM_HouseToShooterAndBack)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
