// Bookkeeping of routines and delayed calls inside the engine (not for the game's code).
#pragma once

#include <functional>

#include "engine/routine.h"

namespace eng {

class Component;
class Engine;

struct RoutineRecord {
  Engine* engine = nullptr;
  RoutineId id = 0;
  Component* owner = nullptr;
  Routine root;
  std::coroutine_handle<> current;  // the innermost suspended routine
  WaitKind wait = WaitKind::None;
  double remaining = 0;        // seconds left of a timed wait
  double leftover = 0;         // seconds the last timed wait overran, credited to the next one
  uint64_t counted_frame = 0;  // the frame whose time is already counted in `remaining`
  bool running = false;
  bool done = false;
  bool cancelled = false;
};

struct DelayedCall {
  Component* owner = nullptr;  // nullptr: the engine's own (delayed removals)
  double remaining = 0;
  bool realtime = false;
  uint64_t counted_frame = 0;
  std::function<void()> fn;
  bool cancelled = false;
};

}  // namespace eng
