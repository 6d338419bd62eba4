// The engine's scheduler: routines (C++20 coroutines owned by a component) and delayed calls, started
// and stopped here, resumed by the frame's routine phases (phase 4: timed and next-frame waits and the
// delayed calls; after phase 7: end-of-frame waits). A timed wait passes its leftover time on.
#include <algorithm>

#include "engine/engine.h"
#include "engine/routine_record.h"

namespace eng {
namespace {
constexpr double kWaitEpsilon = 1e-7;  // float noise in summed frame times
}  // namespace

// Returns 0 for an empty routine or an inactive owner. Otherwise the body runs at once up to its
// first wait, before this call returns, so the id handed back may already belong to a finished
// routine.
RoutineId Engine::StartRoutine(Component* owner, Routine routine) {
  if (!routine.handle()) return 0;
  if (!owner->IsActiveAndEnabled()) {
    LogLine("Routine not started: " + owner->Object().Name() + " is inactive");
    return 0;
  }
  auto rec = std::make_unique<RoutineRecord>();
  RoutineRecord* r = rec.get();
  r->engine = this;
  r->id = next_routine_id_++;
  r->owner = owner;
  r->root = std::move(routine);
  // The body starts running inside ResumeRoutine below, so the promise must know its record before
  // that.
  r->root.handle().promise().record = r;
  r->current = r->root.handle();
  // Records live on the heap, so r stays valid when the body starts further routines and the
  // vector grows.
  routines_.push_back(std::move(rec));
  ResumeRoutine(r);
  return r->id;
}

// Runs the coroutine to its next suspension. The wait is reset to None first, so a routine is
// resumed again only if its body sets a new wait.
void Engine::ResumeRoutine(RoutineRecord* r) {
  r->running = true;
  r->wait = WaitKind::None;
  r->current.resume();
  r->running = false;
  // A stop asked for while the body was running only set cancelled. The coroutine frame is
  // destroyed here, once it is no longer executing.
  if (r->done || r->cancelled) {
    r->done = true;
    r->root = Routine();
  }
}

void Engine::StopRoutine(RoutineId id) {
  for (auto& r : routines_)
    if (r->id == id && !r->done) {
      r->cancelled = true;
      if (!r->running) {
        r->done = true;
        r->root = Routine();
      }
    }
}

void Engine::StopRoutines(Component* owner) {
  for (auto& r : routines_)
    if (r->owner == owner && !r->done) {
      r->cancelled = true;
      if (!r->running) {
        r->done = true;
        r->root = Routine();
      }
    }
}

// The current frame is marked as counted, so its delta is not taken off: a call added in frame 10
// starts to count down in frame 11. A delay of 0 needs no countdown and is due at the next check,
// even in the same frame.
void Engine::AddDelayedCall(Component* owner, double seconds, bool realtime, std::function<void()> fn) {
  auto call = std::make_unique<DelayedCall>();
  call->owner = owner;
  call->remaining = seconds;
  call->realtime = realtime;
  call->counted_frame = time_.frame;
  call->fn = std::move(fn);
  delayed_.push_back(std::move(call));
}

// Entries are only flagged, not erased, because this may be called from a delayed call while
// PhaseRoutines is walking the list.
void Engine::CancelDelayedCalls(Component* owner) {
  for (auto& d : delayed_)
    if (d->owner == owner) d->cancelled = true;
}

void Engine::PhaseRoutines() {
  const uint64_t frame = time_.frame;
  auto ready = [&](RoutineRecord* r) {
    switch (r->wait) {
      case WaitKind::Scaled:
      case WaitKind::Realtime:
        // The loop below can test the same wait more than once in a frame; counted_frame makes
        // sure the frame's time is taken off only once.
        if (r->counted_frame != frame) {
          r->remaining -= r->wait == WaitKind::Scaled ? time_.delta : time_.unscaled_delta;
          r->counted_frame = frame;
        }
        return r->remaining <= kWaitEpsilon;
      case WaitKind::NextFrame:
        return r->counted_frame < frame;
      default:
        return false;
    }
  };
  // Walked by index because a resumed body can append routines, which would invalidate iterators.
  // The appended ones are reached in this same pass.
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineRecord* r = routines_[i].get();
    while (!r->done && ready(r)) {
      bool timed = r->wait == WaitKind::Scaled || r->wait == WaitKind::Realtime;
      // With 0.05 s remaining and a frame of 0.08 s, remaining becomes -0.03 and leftover 0.03.
      // The enclosing loop then tests the routine's next wait straight away.
      r->leftover = timed ? std::max(0.0, -r->remaining) : 0.0;
      ResumeRoutine(r);
    }
  }
  for (size_t i = 0; i < delayed_.size(); ++i) {
    DelayedCall* d = delayed_[i].get();
    if (d->cancelled) continue;
    if (d->counted_frame != frame) {
      d->remaining -= d->realtime ? time_.unscaled_delta : time_.delta;
      d->counted_frame = frame;
    }
    if (d->remaining > kWaitEpsilon) continue;
    // Marked as spent before it runs, so no later pass can call it again.
    d->cancelled = true;
    auto fn = std::move(d->fn);
    fn();
  }
}

void Engine::PhaseEndOfFrameRoutines() {
  // The due routines are collected first, so one that waits for the end of the frame again is not
  // resumed twice in this phase. The second test below skips a routine that an earlier one has
  // stopped.
  std::vector<RoutineRecord*> due;
  for (auto& r : routines_)
    if (!r->done && r->wait == WaitKind::EndOfFrame) due.push_back(r.get());
  for (RoutineRecord* r : due)
    if (!r->done && r->wait == WaitKind::EndOfFrame) ResumeRoutine(r);
}

}  // namespace eng
