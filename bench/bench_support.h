// What the benchmarks' engines run on: a log that drops its lines, no assets, and the services over them.
#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"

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

}  // namespace bench
