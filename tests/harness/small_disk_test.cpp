// The real game on a small disk of its own (a tmpfs in a private mount namespace, so it needs root and
// leaves the machine's mounts alone): a disk that is full, read-only, or where a companion file's name is
// taken. The save stays byte for byte, the game shows what it holds, says so on screen and in `dump`.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;

// The seed save is made at this clock and the later runs start 60 and 120 seconds after it, so no
// run sees time go backwards.
constexpr long long kClock = 1'800'000'000;
constexpr int kSavedCoins = 1234;
// Exit code that run.sh gives when the mount fails, which lets the tests tell a machine without
// the needed rights from a failing game.
constexpr int kMountRefused = 99;

// A file that cannot be opened reads as an empty string.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct DiskCase {
  const char* name;
  // Runs under `set -e`, so a command that is expected to fail has to end in `|| true`.
  const char* prepare;  // shell lines run on the mounted disk ($DISK), the save in $DISK/d
  const char* saving;   // what `dump` says
  const char* warning;  // part of the on-screen words
};

// googletest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const DiskCase& c, std::ostream* out) {
  *out << c.name;
}

// The disk holds 1 MiB, so writing 4 MiB of zeros stops when no space is left. In the last case,
// directories occupy the names SQLite gives its write-ahead log and shared-memory files, so it
// cannot create them.
const DiskCase kCases[] = {
    {"FullAtStart", "head -c 4m /dev/zero > $DISK/fill 2>/dev/null || true", "read-only",
     "the device is full"},
    {"ReadOnlyFolder", "mount -o remount,ro $DISK", "read-only", "cannot be written"},
    {"CompanionNamesTaken", "mkdir $DISK/d/save.db-wal $DISK/d/save.db-shm $DISK/d/prefs.db-wal", "read-only",
     "cannot be written"},
};

// A folder removed when the test program ends.
struct ScratchFolder {
  fs::path path;
  ~ScratchFolder() {
    std::error_code ignored;
    // The path is empty when making the save failed. The error_code overload keeps a failed
    // removal from throwing out of the destructor.
    if (!path.empty()) fs::remove_all(path, ignored);
  }
};

// A played save, made once for the program: copied into each test's folder as "seed".
const fs::path& PlayedSave() {
  // The lambda runs on the first call only. A failure is kept as an empty path, so each later test
  // stops in SetUp too instead of trying again.
  static const ScratchFolder save{[] {
    std::string pattern = (fs::temp_directory_path() / "small_disk_save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return fs::path();
    fs::path dir = pattern;
    test::GameRun first = test::RunGame(dir.string(), test::FirstStart() + "quit\n", kClock);
    sqlite3* db = nullptr;
    if (first.exit_code != 0 || sqlite3_open((dir / "prefs.db").c_str(), &db) != SQLITE_OK) return fs::path();
    std::string sql =
        "INSERT OR REPLACE INTO entries VALUES('Coins', 0, " + std::to_string(kSavedCoins) + ")";
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK ? dir : fs::path();
  }()};
  return save.path;
}

class SmallDiskTest : public ::testing::TestWithParam<DiskCase> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(PlayedSave().empty()) << "the first run failed";
    std::string pattern = (fs::temp_directory_path() / "small_disk-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // mkdtemp has replaced the X's in place, so the pattern now holds the real name.
    dir_ = pattern;
    fs::create_directories(dir_ / "disk");
    // The seed stays outside the small disk: the game works on a copy of it, and the test compares
    // against this one.
    fs::copy(PlayedSave(), dir_ / "seed", fs::copy_options::recursive);
  }
  // The tmpfs lives in the script's mount namespace and goes away with it, leaving only ordinary
  // files to remove here.
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  fs::path dir_;
};

TEST_P(SmallDiskTest, KeepsTheSaveShowsItAndSaysSavingFails) {
  const DiskCase& c = GetParam();
  // The temporary stream closes at the end of the statement, so the script is complete on disk
  // before the shell reads it.
  std::ofstream(dir_ / "script") << test::Restart() << "wait 1\ndump\nui\nquit\n";
  // The save is copied in before the disk is spoiled. Output and errors go outside the small disk,
  // so a full disk cannot cut them short. The databases are copied out by the script itself,
  // because the mount is gone once it ends.
  std::ofstream(dir_ / "run.sh") << "set -e\nDISK=" << (dir_ / "disk").string()
                                 << "\nmount -t tmpfs -o size=1m tmpfs "
                                 << "$DISK || exit " << kMountRefused << "\ncp -a "
                                 << (dir_ / "seed").string() << " $DISK/d\n"
                                 << c.prepare << "\nSDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
                                 << PET_GAME_BINARY << " --headless --data-dir $DISK/d --clock "
                                 << kClock + 60 << " < " << (dir_ / "script").string() << " > "
                                 << (dir_ / "out").string() << " 2> " << (dir_ / "err").string() << "\nmkdir "
                                 << (dir_ / "after").string() << "\ncp $DISK/d/save.db $DISK/d/prefs.db "
                                 << (dir_ / "after").string() << "\n";
  bool namespaces = std::system("unshare -m true 2>/dev/null") == 0;
  int status = namespaces ? std::system(("unshare -m sh " + (dir_ / "run.sh").string()).c_str()) : -1;
  // Exit 99 comes back from system() as an encoded status that WEXITSTATUS turns into 99; a shell
  // ended by a signal gives -1.
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (!namespaces || code == kMountRefused) {
    const char* ci = std::getenv("CI");
    // A skip on CI would pass unnoticed, so there the missing mount counts as a failure.
    if (ci && std::string(ci) == "true") FAIL() << "no private tmpfs could be mounted (run as root)";
    GTEST_SKIP() << "no private tmpfs here (needs root)";
  }
  ASSERT_EQ(code, 0) << Bytes(dir_ / "err");

  for (const char* file : {"save.db", "prefs.db"})
    EXPECT_EQ(Bytes(dir_ / "after" / file), Bytes(dir_ / "seed" / file)) << file << " changed";
  std::string out = Bytes(dir_ / "out");
  EXPECT_NE(out.find("\"coins\":" + std::to_string(kSavedCoins)), std::string::npos) << out.substr(0, 300);
  EXPECT_NE(out.find(std::string("\"saving\":\"") + c.saving + "\""), std::string::npos);
  EXPECT_NE(out.find("\"name\":\"SaveWarning\""), std::string::npos);
  EXPECT_NE(out.find(c.warning), std::string::npos);
}

// The disk fills up while the game runs: once writes fail no purchase goes through, and after space is
// freed and the game restarted, the coins spent and the food bought agree with what the player saw.
TEST_F(SmallDiskTest, FillingUpMidRunBuysNothingThatIsNotSaved) {
  const std::string buy = "tap-object ShopItem18\nstep 2\n";
  std::ofstream(dir_ / "part1") << test::Restart()
                                << "tap-object KitchenButton\nwait 1\ntap-object ShopButton\nwait 1\n"
                                << buy << "dump\n";
  // Four more attempts on the full disk: if any went through, the stock of item 18 would exceed
  // the 1 bought in the first part.
  std::ofstream(dir_ / "part2") << buy << buy << buy << buy << "dump\nquit\n";
  std::ofstream(dir_ / "part3") << test::Restart() << "dump\nquit\n";
  const std::string game = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TZ=UTC ") +
                           PET_GAME_BINARY + " --headless --data-dir $DISK/d --clock ";
  const std::string d = dir_.string();
  // The game reads a fifo so that the disk can fill between two parts of its input. Descriptor 3
  // holds the write end open, or the game would see end of input after part1. The loop waits for
  // the first dump line, so the first purchase is finished before the filling starts. `wait`
  // passes on the game's exit code, and the restarted game appends its dump to the same output.
  std::ofstream(dir_ / "run.sh") << "set -e\nDISK=" << d
                                 << "/disk\nmount -t tmpfs -o size=1m tmpfs $DISK || exit " << kMountRefused
                                 << "\ncp -a " << d << "/seed $DISK/d\nmkfifo " << d << "/in\n"
                                 << game << kClock + 60 << " < " << d << "/in > " << d << "/out 2> " << d
                                 << "/err &\nPID=$!\nexec 3> " << d << "/in\ncat " << d << "/part1 >&3\n"
                                 << "until [ \"$(wc -l < " << d << "/out)\" -ge 1 ]; do sleep 0.05; done\n"
                                 << "head -c 4m /dev/zero > $DISK/fill 2>/dev/null || true\ncat " << d
                                 << "/part2 >&3\nexec 3>&-\nwait $PID\nrm $DISK/fill\n"
                                 << game << kClock + 120 << " < " << d << "/part3 >> " << d << "/out 2>> "
                                 << d << "/err\n";
  bool namespaces = std::system("unshare -m true 2>/dev/null") == 0;
  // If the game dies before its first dump, the script's loop would never end; timeout then stops
  // it with a nonzero code.
  int status = namespaces ? std::system(("timeout 60 unshare -m sh " + d + "/run.sh").c_str()) : -1;
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (!namespaces || code == kMountRefused) {
    const char* ci = std::getenv("CI");
    if (ci && std::string(ci) == "true") FAIL() << "no private tmpfs could be mounted (run as root)";
    GTEST_SKIP() << "no private tmpfs here (needs root)";
  }
  ASSERT_EQ(code, 0) << Bytes(dir_ / "err");
  std::vector<nlohmann::json> dumps;
  std::istringstream lines(Bytes(dir_ / "out"));
  // Each output line must be JSON, since parse throws on anything else. Appending keeps the dumps
  // in order: bought, full, restarted.
  for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(dumps.size(), 3u) << Bytes(dir_ / "err");
  const nlohmann::json &bought = dumps[0], &full = dumps[1], &restarted = dumps[2];
  // Without one successful purchase, the comparisons below would also hold for a shop that never
  // sells.
  ASSERT_EQ(bought["stock"][18], 1) << "the first purchase, before the disk filled";
  EXPECT_NE(full["saving"], "ok");
  EXPECT_EQ(full["wallet"], bought["wallet"]) << "a purchase went through on a full disk";
  EXPECT_EQ(full["stock"], bought["stock"]);
  // The restarted game reads from disk, so equality shows that the balance on screen was the saved
  // one.
  EXPECT_EQ(restarted["wallet"], full["wallet"]);
  EXPECT_EQ(restarted["stock"], full["stock"]);
}

// The case name becomes the test's suffix, as in `/FullAtStart`, so it may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Harness, SmallDiskTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
