// Bubble Blast: one frame of a run on a full board (the pile settled, the finger drawing a chain), and
// the scene changes around it: the house to the game's start screen, and back.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench_support.h"
#include "content/scenes.h"
#include "engine/engine.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "minigames/bubble_blast/bubble_blast_manager.h"
#include "platform/sdl/desktop_services.h"

namespace {

// An engine on the real assets and fresh stores, for a player past the intro.
struct Game {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "petgame-bubble-bench";
  bench::SilentLog log;
  plat::FileAssets assets{PET_ASSET_DIR};
  eng::ManualClock clock{1780315200LL * 1000000};
  std::unique_ptr<eng::SaveStore> saves;
  std::unique_ptr<eng::PrefStore> prefs;
  std::unique_ptr<eng::Engine> engine;
  eng::FrameInput input;

  Game() {
    std::filesystem::remove_all(dir);
    saves = eng::SaveStore::Open((dir / "save.db").string(), log);
    prefs = eng::PrefStore::Open((dir / "prefs.db").string(), log);
    prefs->SetInt("NotFirstLaunch", 1);
    prefs->SetInt("IsTutorial", 1);
    eng::EngineServices s = bench::Services(log, clock, assets);
    s.saves = saves.get();
    s.prefs = prefs.get();
    s.view_width = 540;
    s.view_height = 960;
    engine = std::make_unique<eng::Engine>(s);
    content::RegisterScenes(*engine);
  }
  ~Game() {
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Step(input);
  }
  // Steps until the scene is the active one; the frames it took.
  int LoadAndWait(const char* scene) {
    engine->LoadScene(scene, eng::LoadMode::Replace);
    int frames = 0;
    while (engine->ActiveSceneName() != scene) {
      engine->Step(input);
      ++frames;
    }
    return frames;
  }
};

void BM_BubbleBlastFullBoardFrame(benchmark::State& state) {
  Game g;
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
  Game g;
  g.LoadAndWait("Main");
  g.Frames(60);
  for (auto _ : state) {
    g.LoadAndWait("BubbleBlast");
    g.LoadAndWait("Main");
  }
}
BENCHMARK(BM_HouseToBubbleBlastAndBack)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
