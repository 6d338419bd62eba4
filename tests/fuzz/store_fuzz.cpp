// A store file of arbitrary bytes, as a damaged disk or a stray copy leaves it: both stores open, a file
// they cannot use is kept aside with its bytes as they were (never deleted), and a value written then
// is on the disk, read back by the next open.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/services.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "fuzz/fuzz_check.h"

namespace {

namespace fs = std::filesystem;

class QuietLog : public eng::Log {
 public:
  void Line(const std::string&) override {}
};

// One folder for the whole run, emptied before each input.
const fs::path& Folder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "petgame-fuzz-store-XXXXXX").string();
    FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr, "a temporary folder can be made");
    return fs::path(pattern);
  }();
  return folder;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The first copy set aside beside `file`, if any.
fs::path Aside(const fs::path& file) {
  return file.string() + ".corrupt-1";
}

template <class Store, class Write, class Read>
void CheckStore(const std::string& bytes, const char* name, Write write, Read read) {
  QuietLog log;
  const fs::path file = Folder() / name;
  WriteFile(file, bytes);
  {
    std::unique_ptr<Store> store = Store::Open(file.string(), log);
    FUZZ_CHECK(store != nullptr, "a store always opens");
    if (fs::exists(Aside(file)))
      FUZZ_CHECK(ReadFile(Aside(file)) == bytes, "a file set aside keeps its bytes as they were");
    write(*store);
    FUZZ_CHECK(read(*store), "a value written reads back at once");
  }
  std::unique_ptr<Store> reopened = Store::Open(file.string(), log);
  FUZZ_CHECK(read(*reopened), "a value written is on the disk for the next start");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckStore<eng::SaveStore>(
      bytes, "save.db", [](eng::SaveStore& s) { s.Save("Coins", 123); },
      [](const eng::SaveStore& s) { return s.Load("Coins", 0) == 123; });
  CheckStore<eng::PrefStore>(
      bytes, "prefs.db",
      [](eng::PrefStore& s) {
        s.SetInt("Coins", 123);
        s.Save();
      },
      [](const eng::PrefStore& s) { return s.GetInt("Coins") == 123; });
  return 0;
}
