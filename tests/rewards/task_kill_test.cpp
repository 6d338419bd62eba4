// The game killed at every file-system call of a task's completion, and of the change of board, in
// turn: after a restart the task is done exactly when its prize is stored, and the board moved on by
// exactly one.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "content/scene_fixture.h"
#include "content/task_board.h"
#include "rewards/main_task_manager.h"
#include "rewards/spinner_control.h"
#include "rewards/task_currect.h"
#include "support/fault_vfs.h"

namespace {

namespace fs = std::filesystem;

constexpr double kDay = 24 * 3600;

class TaskKillTest : public scene_test::SceneTest {
 protected:
  // The data folder as it is now, to start every killed run from.
  void Keep() {
    Stop();
    for (const auto& f : fs::directory_iterator(dir.path()))
      fs::copy(f.path(), kept.path() / f.path().filename());
  }
  void Restore() {
    for (const auto& f : fs::directory_iterator(dir.path())) fs::remove_all(f.path());
    for (const auto& f : fs::directory_iterator(kept.path()))
      fs::copy(f.path(), dir.path() / f.path().filename());
  }
  // A run from the kept folder doing `act` once the house has its board, killed at the k-th counted
  // call from there (k = 0: not killed). Returns the number of calls `act` made when not killed.
  int Run(const std::function<void()>& act, int k) {
    Stop();
    Restore();
    if (k == 0) {
      test::FaultVfs vfs;
      SetUp();
      OpenHouse();
      const int start = vfs.Calls();
      act();
      const int calls = vfs.Calls() - start;
      Stop();
      return calls;
    }
    pid_t child = fork();
    if (child == 0) {
      test::FaultVfs vfs;
      SetUp();
      OpenHouse();
      const int kill_at = vfs.Calls() + k;
      vfs.before_call = [kill_at](test::FsCall, int call) {
        if (call == kill_at) raise(SIGKILL);
      };
      act();
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the run went past its last call";
    return 0;
  }
  // Every kill in turn, each followed by a restart `later` seconds on that `check`s the stores; returns
  // how many left the change whole (the others left it undone).
  int KillEach(const std::function<void()>& act, const std::function<bool()>& check, double later = 0) {
    const double before = Now();
    const int calls = Run(act, 0);
    Rewind(before);
    EXPECT_GT(calls, 2);
    int whole = 0;
    for (int k = 1; k <= calls; ++k) {
      SCOPED_TRACE("killed at call " + std::to_string(k) + " of " + std::to_string(calls));
      Run(act, k);
      clock.Advance(later);
      SetUp();
      OpenHouse();
      whole += check();
      Stop();
      Rewind(before);
    }
    SetUp();  // for the fixture's TearDown
    return whole;
  }
  // The house's first frames, where today's board is chosen.
  void OpenHouse() {
    FinishedFirstRun();
    E().LoadScene("Main");
    Step(3);
  }
  double Now() const { return static_cast<double>(clock.NowUnixMicros()) / 1e6; }
  void Rewind(double to) { clock.Advance(to - Now()); }
  test::TempDir kept;
};

TEST_F(TaskKillTest, ACompletionKilledAnywherePaysExactlyWhenTheTaskIsDone) {
  StartHouse();  // board 0: the wardrobe's task pays stars, the star task a spin
  const int64_t stars = PrefsSave::Stars;
  Keep();
  auto done = [this](const char* kind) {
    for (size_t i = 0; i < TaskCurrect::instance->ListOfTasks.size(); ++i)
      if (TaskCurrect::instance->ListOfTasks[i].WhatCollect == kind)
        return TaskCurrect::instance->ListOfTasks[i].IsCollected;
    return false;
  };
  const int whole = KillEach([] { TaskCurrect::SendMessagee("wardrobeall", 1); },
                             [&] {
                               const bool paid = PrefsSave::Stars == stars + TaskCurrect::kWardStars;
                               EXPECT_TRUE(paid || PrefsSave::Stars == stars) << PrefsSave::Stars;
                               EXPECT_EQ(done("wardrobeall"), paid);
                               return paid;
                             });
  EXPECT_GT(whole, 0);
  const int spins = KillEach([] { TaskCurrect::SendMessagee("starroullete", 1); },
                             [&] {
                               const bool pending = E().Saves().Load(SpinnerControl::kPendingSpinKey, 0) == 1;
                               EXPECT_EQ(done("starroullete"), pending);
                               return pending;
                             });
  EXPECT_GT(spins, 0);
}

TEST_F(TaskKillTest, AChangeOfBoardKilledAnywhereNeitherSkipsABoardNorKeepsOldProgress) {
  StartHouse();
  TaskCurrect::SendMessagee(content::house::TaskBoards()[0][0].kind, 1);
  Keep();
  // The rotation the house's start runs, a day on; the restart comes at the same time.
  KillEach(
      [this] {
        clock.Advance(kDay + 3600);
        E().FindComponent<MainTaskManager>()->CreateTask();
      },
      [&] {
        EXPECT_EQ(E().Saves().Load("CurrectTask", 0), 1) << "one board on, never two";
        EXPECT_FALSE(E().Saves().KeyExists("Task0")) << "yesterday's progress";
        return true;
      },
      kDay + 3600);
}

}  // namespace
