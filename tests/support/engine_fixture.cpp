/*
 * Runs the tests' engine over stores kept in a temporary folder. Start opens the stores, then
 * hands the engine bare pointers to them and to other members of the fixture, so Stop destroys the
 * engine before the stores. Step moves the engine and the clock together, frame by frame.
 */
#include "support/engine_fixture.h"

#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "engine/store/purchase.h"

namespace test {

bool MemoryLog::Contains(const std::string& part) const {
  for (const auto& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

std::optional<std::string> TestAssets::Read(const std::string& path) const {
  {
    // The lock covers only the list, so file reads on several threads don't wait for each other.
    std::lock_guard lock(reads_mutex);
    reads.push_back(path);
  }
  if (missing.contains(path)) return std::nullopt;
  if (auto it = overrides.find(path); it != overrides.end()) return it->second;
  std::ifstream in(std::filesystem::path(PET_ASSET_DIR) / path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TempDir::TempDir() {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() /
          ("petgame-test-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  // The file counts pages: 25600 resident pages of 4096 bytes give 100.
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void EngineTest::Start() {
  saves = eng::SaveStore::Open(dir.file("save.db"), log, parts.ranges);
  prefs = eng::PrefStore::Open(dir.file("prefs.db"), log, parts.ranges);
  eng::FinishPurchase(*prefs, *saves);
  eng::EngineServices s;
  s.log = &log;
  s.clock = &clock;
  s.assets = &assets;
  s.host = engine_host;
  s.microphone = engine_microphone;
  s.saves = saves.get();
  s.prefs = prefs.get();
  s.seed = seed;
  s.video = parts.videos.get();
  engine_ = std::make_unique<eng::Engine>(s);
}

void EngineTest::Stop() {
  engine_.reset();
  prefs.reset();
  saves.reset();
}

void EngineTest::Step(int frames, eng::FrameInput input) {
  input.dt = kFrame;
  for (int i = 0; i < frames; ++i) {
    engine_->Step(input);
    clock.Advance(kFrame);
    // Pointer and key events reach the first frame only; the rest of the input repeats in every
    // frame.
    input.pointer.clear();
    input.keys.clear();
  }
}

void EngineTest::StepSeconds(double seconds) {
  // Adding 0.5 rounds to the nearest frame: a quotient just under 15 for half a second would
  // otherwise run 14.
  Step(static_cast<int>(seconds / kFrame + 0.5));
}

}  // namespace test
