#include "engine/routine.h"

#include "engine/engine.h"
#include "engine/routine_record.h"

namespace eng {

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
  // The inner routine runs on the awaiting one's record, so its waits and its end belong to it.
  handle_.promise().record = awaiting.promise().record;
  handle_.promise().continuation = awaiting;
  awaiting.promise().record->current = handle_;
  return handle_;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    p.record->current = p.continuation;
    return p.continuation;
  }
  p.record->done = true;
  return std::noop_coroutine();
}

void RoutineWait::await_suspend(Routine::Handle h) noexcept {
  RoutineRecord* r = h.promise().record;
  r->current = h;
  r->wait = kind;
  r->counted_frame = r->engine->Time().frame;
  if (kind == WaitKind::Scaled || kind == WaitKind::Realtime) {
    r->remaining = seconds - r->leftover;
  }
  r->leftover = 0;
}

}  // namespace eng
