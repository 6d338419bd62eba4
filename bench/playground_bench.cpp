// The cost of one frame of the playground with the pet spinning on the roundabout, and of Under the Sea
// over it at full speed with a full track (eight rows, three rocks) and the frame's panels.
#include <benchmark/benchmark.h>

#include "minigames/frame/mini_game_control.h"
#include "minigames/under_the_sea/under_the_sea_character.h"
#include "minigames/under_the_sea/under_the_sea_manager.h"
#include "rooms/playground/play_ground_manager.h"
#include "scene_bench.h"

namespace {

void EnterPlayGround(bench::SceneBench& g) {
  g.stores.prefs->SetInt("PlaygroundIsBuyed0", 1);
  g.stores.prefs->SetInt("Playground0", 1);
  g.engine->LoadScene("Main");
  g.Frames(120);
  g.engine->LoadScene("PlayGround", eng::LoadMode::Additive);
  g.Frames(30);
}

void BM_PlayGroundFrame(benchmark::State& state) {
  bench::SceneBench g("petgame-playground-bench");
  EnterPlayGround(g);
  PlayGroundManager::instance->GoToWhat(0);
  g.Frames(30);
  g.engine->SetTimeScale(1);  // spinning
  for (auto _ : state) g.engine->Step(g.input);
  state.counters["draw_commands"] = static_cast<double>(g.engine->LastDrawList().commands.size());
}
BENCHMARK(BM_PlayGroundFrame)->Unit(benchmark::kMicrosecond);

void BM_UnderTheSeaFrame(benchmark::State& state) {
  bench::SceneBench g("petgame-sea-bench");
  EnterPlayGround(g);
  PlayGroundManager::instance->PlayGame();
  g.Frames(60);
  UnderTheSeaManager* game = UnderTheSeaManager::instance.get();
  game->EDSplash(false);
  game->Character->Get<UnderTheSeaCharacter>()->SetEnabled(false);  // a run that lasts
  g.Frames(30);
  MiniGameControl::SetTimeScale(2);
  g.Frames(30 * 20);  // the track fills
  for (auto _ : state) g.engine->Step(g.input);
  state.counters["rows"] = static_cast<double>(game->CaseForObj->Children().size());
  state.counters["draw_commands"] = static_cast<double>(g.engine->LastDrawList().commands.size());
}
BENCHMARK(BM_UnderTheSeaFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
