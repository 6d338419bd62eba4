// Rope Swing: one frame of a run in full flight (on a rope, with anchors, pads and coins made ahead), and
// the scene changes around it: the house to the game's start screen, and back.
#include <benchmark/benchmark.h>

#include "minigames/stickman/player.h"
#include "minigames/stickman/stickman_manager.h"
#include "scene_bench.h"

namespace {

void BM_SwingBusyFrame(benchmark::State& state) {
  bench::SceneBench g("petgame-swing-bench");
  g.LoadAndWait("Flying Fruit");
  g.Frames(30);  // the start screen settles
  StickmanManager::Instance->EDSplash(false);
  g.Frames(10);
  // Presses that plan far ahead, then one held: the player swings on its rope.
  for (int i = 0; i < 20; ++i) g.Tap({0.5f, 0.5f});
  eng::FrameInput hold;
  hold.pointer.push_back({eng::PointerEvent::Type::Press, {0.5f, 0.5f}, 0});
  g.engine->Step(hold);
  g.Frames(10);
  for (auto _ : state) g.engine->Step(g.input);
  StickmanManager& m = *StickmanManager::Instance;
  state.counters["on_rope"] = Player::Instance->OnRope() ? 1 : 0;
  state.counters["objects"] = m.LiveAnchors() + m.LiveGround() + m.LiveCoins();
  state.counters["draw_commands"] = static_cast<double>(g.engine->LastDrawList().commands.size());
}
BENCHMARK(BM_SwingBusyFrame)->Unit(benchmark::kMicrosecond);

void BM_HouseToSwingAndBack(benchmark::State& state) {
  bench::SceneBench g("petgame-swing-bench");
  g.LoadAndWait("Main");
  g.Frames(60);
  for (auto _ : state) {
    g.LoadAndWait("Flying Fruit");
    g.LoadAndWait("Main");
  }
}
BENCHMARK(BM_HouseToSwingAndBack)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
