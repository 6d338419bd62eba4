// Going into each built mini-game from the house and back, beyond the waits the game itself takes (the
// click's 0.3 s, the start screen's 0.3 s): the scene swap, the first frames and the first frame drawn
// with every picture in it, in software as headless runs draw.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_support.h"
#include "content/scenes.h"
#include "engine/engine.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/video.h"
#include "screens/games.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

// The house of a player past the first run, settled, drawn by a headless video.
struct Rig {
  bench::SilentLog log;
  plat::FileAssets assets{PET_ASSET_DIR};
  eng::ManualClock clock{1780315200LL * 1000000};
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "petgame-minigame-bench";
  std::unique_ptr<eng::SaveStore> saves;
  std::unique_ptr<eng::PrefStore> prefs;
  std::unique_ptr<plat::Video> video;
  std::unique_ptr<eng::Engine> engine;

  Rig() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::filesystem::remove_all(dir);
    saves = eng::SaveStore::Open((dir / "save.db").string(), log);
    prefs = eng::PrefStore::Open((dir / "prefs.db").string(), log);
    prefs->SetInt("NotFirstLaunch", 1);
    prefs->SetInt("IsTutorial", 1);
    video = plat::Video::OpenHeadless(assets, log, kWidth, kHeight);
    video->SetSynchronous(true);
    eng::EngineServices s = bench::Services(log, clock, assets);
    s.saves = saves.get();
    s.prefs = prefs.get();
    s.view_width = kWidth;
    s.view_height = kHeight;
    engine = std::make_unique<eng::Engine>(s);
    content::RegisterScenes(*engine);
    Swap("Main");
    for (int i = 0; i < 60; ++i) engine->Step({});
  }
  ~Rig() {
    engine.reset();
    std::filesystem::remove_all(dir);
  }

  // The scene swap up to its first frame drawn, with no time passing; the seconds it took.
  double Swap(const std::string& scene) {
    const auto start = std::chrono::steady_clock::now();
    engine->LoadScene(scene);
    eng::FrameInput still;
    still.dt = 0;
    engine->Step(still);  // the swap
    engine->Step(still);  // its first frame
    video->Draw(engine->LastDrawList());
    video->Present();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
};

// Every game of the launcher's list in turn: the time counted is the slowest way in (or back), and each
// game's own figure is a counter in milliseconds.
void MiniGameSwaps(benchmark::State& state, bool enter) {
  Rig rig;
  for (auto _ : state) {
    double slowest = 0;
    for (const minigames::MiniGameEntry& game : minigames::BuiltMiniGames()) {
      const double into = rig.Swap(game.scene);
      const double back = rig.Swap("Main");
      const double took = enter ? into : back;
      slowest = std::max(slowest, took);
      benchmark::Counter& counter = state.counters[std::string(game.scene) + "_ms"];
      counter.flags = benchmark::Counter::kAvgIterations;
      counter.value += took * 1000;
    }
    state.SetIterationTime(slowest);
  }
}

void BM_EnterMiniGame(benchmark::State& state) {
  MiniGameSwaps(state, true);
}
BENCHMARK(BM_EnterMiniGame)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_LeaveMiniGame(benchmark::State& state) {
  MiniGameSwaps(state, false);
}
BENCHMARK(BM_LeaveMiniGame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
