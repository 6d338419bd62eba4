// A store file of arbitrary bytes, as a damaged disk or a stray copy leaves it: both stores open, a file
// they cannot use is kept aside with its bytes as they were (never deleted), and a value written then
// is on the disk, read back by the next open.
// An input that starts with "WAL:" is a journal instead, beside a real store: frames of fuzzed pages
// wrapped in a valid journal header and valid frame checksums (random bytes would fail the checksums
// and be ignored), each record of the input a frame: page number and commit size (4 bytes each, big
// endian), then the page (cut or padded to the page size). The seeds are real journals.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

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

constexpr std::string_view kWalMarker = "WAL:";
constexpr uint32_t kPageSize = 4096;

void PutBig32(std::string& out, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

uint32_t Big32(std::string_view in, size_t at) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(in[at + i]);
  return value;
}

// SQLite's journal checksum over `bytes` (a multiple of 8), its words in big-endian order (magic ...83).
void Checksum(std::string_view bytes, uint32_t& s0, uint32_t& s1) {
  for (size_t i = 0; i + 8 <= bytes.size(); i += 8) {
    s0 += Big32(bytes, i) + s1;
    s1 += Big32(bytes, i + 4) + s0;
  }
}

// A journal with a valid header and valid frames around the records of `spec`.
std::string MakeWal(std::string_view spec) {
  constexpr uint32_t kSalt1 = 0x1234abcd, kSalt2 = 0x5678ef01;
  std::string wal(32, '\0');
  PutBig32(wal, 0, 0x377f0683);
  PutBig32(wal, 4, 3007000);
  PutBig32(wal, 8, kPageSize);
  PutBig32(wal, 16, kSalt1);
  PutBig32(wal, 20, kSalt2);
  uint32_t s0 = 0, s1 = 0;
  Checksum(std::string_view(wal).substr(0, 24), s0, s1);
  PutBig32(wal, 24, s0);
  PutBig32(wal, 28, s1);
  while (spec.size() >= 8) {
    std::string frame(24, '\0');
    PutBig32(frame, 0, Big32(spec, 0) % 64 + 1);  // a page of a small store
    PutBig32(frame, 4, Big32(spec, 4) % 65);
    PutBig32(frame, 8, kSalt1);
    PutBig32(frame, 12, kSalt2);
    spec.remove_prefix(8);
    std::string page(spec.substr(0, kPageSize));
    page.resize(kPageSize, '\0');
    spec.remove_prefix(std::min<size_t>(spec.size(), kPageSize));
    Checksum(std::string_view(frame).substr(0, 8), s0, s1);
    Checksum(page, s0, s1);
    PutBig32(frame, 16, s0);
    PutBig32(frame, 20, s1);
    wal += frame + page;
  }
  return wal;
}

// The bytes of a real store, as the game leaves it.
const std::string& RealStore() {
  static const std::string bytes = [] {
    QuietLog log;
    const fs::path file = Folder() / "real.db";
    {
      auto store = eng::SaveStore::Open(file.string(), log);
      for (int i = 0; i < 40; ++i) store->Save("Food" + std::to_string(i), i);
      store->Save("Level", 5);
    }
    std::string read = ReadFile(file);
    fs::remove(file);
    return read;
  }();
  return bytes;
}

template <class Store, class Write, class Read>
void CheckStore(const std::string& bytes, const char* name, Write write, Read read) {
  QuietLog log;
  const fs::path file = Folder() / name;
  const bool journal = std::string_view(bytes).starts_with(kWalMarker);
  WriteFile(file, journal ? RealStore() : bytes);
  if (journal) WriteFile(file.string() + "-wal", MakeWal(std::string_view(bytes).substr(kWalMarker.size())));
  bool saved = false;
  {
    std::unique_ptr<Store> store = Store::Open(file.string(), log);
    FUZZ_CHECK(store != nullptr, "a store always opens");
    if (fs::exists(Aside(file)) && !journal)
      FUZZ_CHECK(ReadFile(Aside(file)) == bytes, "a file set aside keeps its bytes as they were");
    write(*store);
    FUZZ_CHECK(read(*store), "a value written reads back at once");
    saved = store->Health().read_at_start && store->Health().saving == eng::Saving::kOk;
  }
  if (!saved) {
    // Bytes that make SQLite report a machine's fault (out of memory, for one) leave the store on memory
    // for the run, and the file as it was found.
    if (!journal && !fs::exists(Aside(file)))
      FUZZ_CHECK(ReadFile(file) == bytes, "a file the store could not use is kept as it was");
    return;
  }
  std::unique_ptr<Store> reopened = Store::Open(file.string(), log);
  FUZZ_CHECK(read(*reopened), "a value written is on the disk for the next start");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RealStore();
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
