// The cost of making the stores durable: one preference flush of ten changed keys, one saved value.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/store/keys.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"

namespace {

struct SilentLog : eng::Log {
  void Line(const std::string&) override {}
};

// A scratch folder for one benchmark, removed after it.
class ScratchDir {
 public:
  // mkdtemp writes the folder's real name over the six X's in place, so the pattern must be a
  // writable string. If it fails, path_ stays empty and the destructor removes nothing.
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store_bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchDir() {
    // The overload with an error code does not throw when the removal fails, which a destructor
    // must not do.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

void BM_PrefStoreFlushTenKeys(benchmark::State& state) {
  // Declared first and so destroyed last: the store closes before its folder goes.
  ScratchDir dir;
  SilentLog log;
  auto prefs = eng::PrefStore::Open(dir.File("prefs.db"), log);
  int32_t round = 0;
  for (auto _ : state) {
    ++round;
    // Round 1 writes 1 to 10 and round 2 writes 2 to 11, so all ten values change before each
    // flush.
    for (int key = 0; key < 10; ++key) prefs->SetInt(eng::StoreKey("setting", key), round + key);
    prefs->Save();
  }
}
BENCHMARK(BM_PrefStoreFlushTenKeys)->Unit(benchmark::kMicrosecond);

void BM_SaveStoreSave(benchmark::State& state) {
  ScratchDir dir;
  SilentLog log;
  auto save = eng::SaveStore::Open(dir.File("save.db"), log);
  int32_t round = 0;
  for (auto _ : state) save->Save("coins", ++round);
}
BENCHMARK(BM_SaveStoreSave)->Unit(benchmark::kMicrosecond);

}  // namespace
