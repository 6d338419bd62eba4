// What the benchmarks' engines run on: a log that drops its lines, no assets, and the services over them.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"

namespace bench {

struct SilentLog : eng::Log {
  void Line(const std::string&) override {}
};

struct NoAssets : eng::AssetSource {
  std::optional<std::string> Read(const std::string&) const override { return std::nullopt; }
};

// Services over a log, a clock and assets; stores, host and view are left for the benchmark to set.
inline eng::EngineServices Services(eng::Log& log, eng::WallClock& clock, eng::AssetSource& assets) {
  eng::EngineServices s;
  s.log = &log;
  s.clock = &clock;
  s.assets = &assets;
  return s;
}

// The game's two stores, as files in `dir`.
struct Stores {
  std::unique_ptr<eng::SaveStore> saves;
  std::unique_ptr<eng::PrefStore> prefs;
};
inline Stores OpenStores(const std::filesystem::path& dir, eng::Log& log) {
  return {eng::SaveStore::Open((dir / "save.db").string(), log),
          eng::PrefStore::Open((dir / "prefs.db").string(), log)};
}

// Services over the stores for a phone-sized view of 540 x 960 pixels.
inline eng::EngineServices PhoneServices(eng::Log& log, eng::WallClock& clock, eng::AssetSource& assets,
                                         const Stores& stores) {
  eng::EngineServices s = Services(log, clock, assets);
  s.saves = stores.saves.get();
  s.prefs = stores.prefs.get();
  s.view_width = 540;
  s.view_height = 960;
  return s;
}

// SDL's video driver by the benchmark's argument: 0 the dummy driver, 1 a window on the display (run
// under xvfb-run); false, and the benchmark skipped, without a display.
inline bool UseVideoDriver(benchmark::State& state) {
  if (state.range(0) == 0) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    return true;
  }
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run");
    return false;
  }
  setenv("SDL_VIDEODRIVER", "x11", 1);
  return true;
}

}  // namespace bench
