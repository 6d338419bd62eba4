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

#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;

constexpr long long kClock = 1'800'000'000;
constexpr int kSavedCoins = 1234;
constexpr int kMountRefused = 99;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct DiskCase {
  const char* name;
  const char* prepare;  // shell lines run on the mounted disk ($DISK), the save in $DISK/d
  const char* saving;   // what `dump` says
  const char* warning;  // part of the on-screen words
};

void PrintTo(const DiskCase& c, std::ostream* out) {
  *out << c.name;
}

const DiskCase kCases[] = {
    {"FullAtStart", "head -c 4m /dev/zero > $DISK/fill 2>/dev/null || true", "read-only",
     "the device is full"},
    {"ReadOnlyFolder", "mount -o remount,ro $DISK", "read-only", "cannot be written"},
    {"CompanionNamesTaken", "mkdir $DISK/d/save.db-wal $DISK/d/save.db-shm $DISK/d/prefs.db-wal", "read-only",
     "cannot be written"},
};

class SmallDiskTest : public ::testing::TestWithParam<DiskCase> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "small_disk-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directories(dir_ / "disk");
    test::GameRun first = test::RunGame((dir_ / "seed").string(), test::FirstStart() + "quit\n", kClock);
    ASSERT_EQ(first.exit_code, 0) << first.err;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / "seed" / "prefs.db").c_str(), &db), SQLITE_OK);
    std::string sql =
        "INSERT OR REPLACE INTO entries VALUES('Coins', 0, " + std::to_string(kSavedCoins) + ")";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  fs::path dir_;
};

TEST_P(SmallDiskTest, KeepsTheSaveShowsItAndSaysSavingFails) {
  const DiskCase& c = GetParam();
  std::ofstream(dir_ / "script") << test::Restart() << "wait 1\ndump\nui\nquit\n";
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
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (!namespaces || code == kMountRefused) {
    const char* ci = std::getenv("CI");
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

INSTANTIATE_TEST_SUITE_P(Harness, SmallDiskTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
