// Routines and delayed calls: waits in scaled and real time, leftover time, ownership.
#include <vector>

#include "support/engine_fixture.h"

namespace {

using eng::Routine;

// Empty on purpose of the tests: it gives routines and delayed calls a component to belong to,
// whose removal or deactivation can then be observed.
struct Owner : eng::Component {};

class Routines : public test::EngineTest {
 protected:
  Owner* MakeOwner(const char* name = "owner") { return E().CreateObject(name)->Add<Owner>(); }
  double Now() const { return engine_->Time().time; }
};

// The waits are taken by value, so they live in the coroutine itself and survive the caller's
// temporary list. The marks and the engine are references and must outlive the routine.
Routine Record(std::vector<double>& marks, eng::Engine& e, std::vector<double> waits) {
  for (double w : waits) {
    co_await eng::Wait(w);
    marks.push_back(e.Time().time);
  }
}

TEST_F(Routines, ConsecutiveWaitsCarryTheirLeftoverTime) {
  std::vector<double> marks;
  // 0.3 + 0.2 ends at exactly 0.5 s (15 frames), and 0.05 + 0.05 at 0.1 s, although 0.05 is not
  // a whole number of frames.
  MakeOwner()->StartRoutine(Record(marks, E(), {0.3, 0.2, 0.05, 0.05}));
  StepSeconds(1);
  // Stops the test before the indexing below if a wait did not finish.
  ASSERT_EQ(marks.size(), 4u);
  EXPECT_NEAR(marks[0], 0.3, 1e-9);
  EXPECT_NEAR(marks[1], 0.5, 1e-9);
  EXPECT_NEAR(marks[2], 0.5 + 2 * kFrame, 1e-9);  // the first frame at or after 0.55
  // 0.55 s is 16.5 frames, so the third wait ends on frame 17, half a frame late. That half counts
  // towards the fourth wait, which ends on frame 18 at 0.6 s; without it the mark would fall on
  // frame 19.
  EXPECT_NEAR(marks[3], 0.6, 1e-9);
}

TEST_F(Routines, ScaledWaitsStopAtTimeScaleZeroAndRealtimeWaitsDoNot) {
  bool scaled = false, real = false;
  Owner* o = MakeOwner();
  // The captures belong to the lambda object, not to the coroutine, so the lambda needs a name
  // that stays in scope while its routine can still run.
  auto wait_scaled = [&]() -> Routine {
    co_await eng::Wait(0.5);
    scaled = true;
  };
  auto wait_real = [&]() -> Routine {
    co_await eng::WaitRealtime(0.5);
    real = true;
  };
  o->StartRoutine(wait_scaled());
  o->StartRoutine(wait_real());
  E().SetTimeScale(0);
  StepSeconds(1);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  E().SetTimeScale(1);
  // None of the scaled wait has elapsed so far, so it still needs its full half second.
  StepSeconds(0.5);
  EXPECT_TRUE(scaled);
}

TEST_F(Routines, RunAtOnceUntilTheFirstWaitAndResumeNestedRoutines) {
  std::vector<int> steps;
  Owner* o = MakeOwner();
  auto inner = [&]() -> Routine {
    steps.push_back(2);
    co_await eng::NextFrame{};
    steps.push_back(3);
  };
  auto outer = [&]() -> Routine {
    steps.push_back(1);
    co_await inner();
    steps.push_back(4);
    co_await eng::EndOfFrame{};
    steps.push_back(5);
  };
  o->StartRoutine(outer());
  EXPECT_EQ(steps, (std::vector<int>{1, 2}));
  Step();
  // One step is enough: inner resumes in the next frame, outer goes on as soon as inner ends, and
  // the end of that same frame releases the last wait.
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(Routines, EndWithTheirOwnerAndCanBeStopped) {
  int ticks = 0;
  auto tick = [&]() -> Routine {
    for (;;) {
      co_await eng::NextFrame{};
      ++ticks;
    }
  };
  Owner* removed = MakeOwner("removed");
  Owner* hidden = MakeOwner("hidden");
  Owner* stopped = MakeOwner("stopped");
  removed->StartRoutine(tick());
  hidden->StartRoutine(tick());
  eng::RoutineId id = stopped->StartRoutine(tick());
  Step();
  // One tick from each of the three routines, which are then ended in three ways: owner removed,
  // owner deactivated, routine stopped by its id.
  EXPECT_EQ(ticks, 3);
  E().Remove(&removed->Object());
  hidden->Object().SetActive(false);
  stopped->StopRoutine(id);
  Step(3);
  EXPECT_EQ(ticks, 3);
  hidden->Object().SetActive(true);  // reactivation does not bring routines back
  Step();
  EXPECT_EQ(ticks, 3);
}

TEST_F(Routines, StoppingAllFromInsideARoutineEndsItAtItsNextWait) {
  Owner* o = MakeOwner();
  int after = 0;
  auto self_stop = [&]() -> Routine {
    // Called from within the routine that it stops, so the coroutine cannot be cut off at this
    // point.
    o->StopAllRoutines();
    ++after;  // the rest of this step still runs
    co_await eng::NextFrame{};
    ++after;
  };
  o->StartRoutine(self_stop());
  Step(2);
  EXPECT_EQ(after, 1);
}

TEST_F(Routines, InactiveOwnerStartsNothingAndSaysSo) {
  Owner* o = MakeOwner("sleeper");
  o->Object().SetActive(false);
  bool ran = false;
  auto r = [&]() -> Routine {
    ran = true;
    co_return;
  };
  // An id of 0 means nothing was started. The coroutine object has been created by then, but its
  // body does not run before a successful start.
  EXPECT_EQ(o->StartRoutine(r()), 0u);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(log.Contains("sleeper is inactive"));
}

TEST_F(Routines, DelayedCallsSurviveDeactivationAndEndWithRemoval) {
  Owner* kept = MakeOwner("kept");
  Owner* gone = MakeOwner("gone");
  int calls = 0;
  kept->CallLater(0.5, [&] { ++calls; });
  gone->CallLater(0.5, [&] { ++calls; });
  kept->Object().SetActive(false);
  E().Remove(&gone->Object());
  // 0.4 s and then 0.6 s in total lie on either side of the 0.5 s delay, so both an early and a
  // missing call would show.
  StepSeconds(0.4);
  EXPECT_EQ(calls, 0);
  StepSeconds(0.2);
  EXPECT_EQ(calls, 1);
}

TEST_F(Routines, DelayedRemovalUsesScaledTime) {
  // Held as a handle because the object is destroyed while the test still asks about it.
  eng::ObjectRef o = E().CreateObject("temp");
  E().Remove(o.get(), 1.0);
  StepSeconds(0.9);
  EXPECT_TRUE(o);
  StepSeconds(0.2);
  EXPECT_FALSE(o);
}

}  // namespace
