// A running engine for tests: a wall clock that moves only when told, the real assets, stores in a
// fresh temporary folder, and a log that the test can read. Frames are stepped with a fixed dt.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "engine/video/video_decoder.h"

namespace test {

// What the layers above the engine give the tests' engines. Each test binary links one of:
// support/game_parts.cpp (the whole game: FFmpeg's video decoders and the stored values' ranges),
// support/state_parts.cpp (the ranges only) or support/engine_parts.cpp (neither) for the areas that
// link only a lower layer. Without decoders a clip fails to open (logged); without ranges nothing read
// is clamped.
struct EngineParts {
  std::unique_ptr<eng::VideoDecoders> videos;
  const eng::ValueRanges* ranges = nullptr;
};
EngineParts TestEngineParts();

class MemoryLog : public eng::Log {
 public:
  void Line(const std::string& text) override { lines.push_back(text); }
  bool Contains(const std::string& part) const;
  std::vector<std::string> lines;
};

// Files under the real assets/ folder, with in-memory files laid over them and some taken away.
class TestAssets : public eng::AssetSource {
 public:
  std::optional<std::string> Read(const std::string& path) const override;
  std::map<std::string, std::string> overrides;
  std::set<std::string> missing;  // paths read as absent
  // Every path asked for, in order (windows' texture workers read too: take `reads_mutex`).
  mutable std::vector<std::string> reads;
  mutable std::mutex reads_mutex;
};

// A folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// This process's resident memory, in megabytes, for soak tests that check memory stays flat.
double ResidentMegabytes();

class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30.0;
  // 2026-06-01T12:00:00Z, a weekday noon in UTC.
  static constexpr int64_t kStartMicros = 1780315200LL * 1000000;

  void SetUp() override { Start(); }
  void TearDown() override { Stop(); }

  void Start();  // a new engine on the same data folder (a restart of the game)
  void Stop();
  void Step(int frames = 1, eng::FrameInput input = {});
  void StepSeconds(double seconds);
  eng::Engine& E() { return *engine_; }

  TempDir dir;
  MemoryLog log;
  eng::ManualClock clock{kStartMicros, 0};
  TestAssets assets;
  EngineParts parts = TestEngineParts();
  std::unique_ptr<eng::SaveStore> saves;
  std::unique_ptr<eng::PrefStore> prefs;
  std::unique_ptr<eng::Engine> engine_;
  uint64_t seed = 1;
  eng::Host* engine_host = nullptr;  // the host the next Start's engine answers to; none by default
  eng::Microphone* engine_microphone = nullptr;  // the next Start's microphone; none by default
};

}  // namespace test
