// One copy of the game per data folder: a second one is refused with exit code 3 (by any path to the
// folder); a holder that was killed, or whose child lives on, does not block the next start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "harness/game_process.h"
#include "platform/sdl/folder_lock.h"
#include "support/engine_fixture.h"
#include "support/run_game.h"

namespace harness {
namespace {

constexpr long long kClock = 1'800'000'000;

TEST(TwoCopies, TheSecondIsRefusedAndAKilledHolderBlocksNothing) {
  test::TempDir dir;
  GameOptions options;
  options.data_dir = dir.path().string();
  options.clock = kClock;
  auto holder = std::make_unique<GameProcess>(options);
  holder->Dump();  // running, past its start

  const std::filesystem::path link = dir.path().parent_path() / (dir.path().filename().string() + "-link");
  std::filesystem::create_directory_symlink(dir.path(), link);
  for (const std::string& path : {dir.path().string(), link.string()}) {
    auto second = test::RunGame(path, "dump\nquit\n", kClock);
    EXPECT_EQ(second.exit_code, 3) << path;
    EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;
    EXPECT_TRUE(second.out.empty());
  }
  std::filesystem::remove(link);

  holder->Kill();
  holder.reset();
  auto next = test::RunGame(dir.path().string(), "dump\nquit\n", kClock);
  EXPECT_EQ(next.exit_code, 0) << next.err;
}

// A child started by the holder (a link opener) keeps nothing of the lock once the holder lets go.
TEST(TwoCopies, AHoldersChildDoesNotKeepTheLock) {
  test::TempDir dir;
  auto held = std::make_unique<plat::FolderLock>(dir.path());
  ASSERT_EQ(held->state(), plat::FolderLock::State::kHeld) << held->Problem();
  EXPECT_EQ(plat::FolderLock(dir.path()).state(), plat::FolderLock::State::kTaken);
  // The child's end of this pipe closes at its exec: read to the end, the child runs the new program.
  int exec_done[2];
  ASSERT_EQ(pipe2(exec_done, O_CLOEXEC), 0);
  pid_t child = fork();
  if (child == 0) {
    execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(exec_done[1]);
  char byte;
  ASSERT_EQ(read(exec_done[0], &byte, 1), 0);
  close(exec_done[0]);
  held.reset();
  EXPECT_EQ(plat::FolderLock(dir.path()).state(), plat::FolderLock::State::kHeld);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / plat::FolderLock::kFileName)) << "never unlinked";
}

}  // namespace
}  // namespace harness
