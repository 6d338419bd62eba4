// Routines: C++20 coroutines owned by a component, resumed between frames.
//
//   Routine Blink() {
//     co_await Wait(0.5);           // scaled time: stops while the time scale is 0
//     co_await WaitRealtime(0.3);   // real time
//     co_await NextFrame{};
//     co_await EndOfFrame{};        // after the after-frame hooks of this frame
//     co_await Other();             // runs another routine to its end
//   }
//   StartRoutine(Blink());
//
// A started routine runs at once up to its first wait. Waits pass their leftover time on: with
// frames of 1/30 s, Wait(0.3) then Wait(0.2) ends at exactly 0.5 s after the start.
// Removing or deactivating the owner's object ends its routines; a routine never outlives its owner.
#pragma once

#include <cstdint>
#include <exception>
#include <utility>
#include "engine/compat.h"

namespace eng {

using RoutineId = uint64_t;
struct RoutineRecord;

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineRecord* record = nullptr;
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle handle() const { return handle_; }

  // Awaiting a routine runs it inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

enum class WaitKind : uint8_t { None, Scaled, Realtime, NextFrame, EndOfFrame };

struct RoutineWait {
  WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

inline RoutineWait Wait(double seconds) {
  return {WaitKind::Scaled, seconds};
}
inline RoutineWait WaitRealtime(double seconds) {
  return {WaitKind::Realtime, seconds};
}
struct NextFrame : RoutineWait {
  NextFrame() : RoutineWait{WaitKind::NextFrame, 0} {}
};
struct EndOfFrame : RoutineWait {
  EndOfFrame() : RoutineWait{WaitKind::EndOfFrame, 0} {}
};

}  // namespace eng
