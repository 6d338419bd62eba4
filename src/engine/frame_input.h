// What the platform measures and collects for one frame and hands to Engine::Step.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"

namespace eng {

struct PointerEvent {
  enum class Type { Press, Move, Release };
  Type type = Type::Press;
  Vec2 pos;        // 0..1 over the game view, from the top left
  int finger = 0;  // 0 for the mouse and the first finger
};

enum class Key { Back };  // the phone's back key; Escape on the desktop

struct FrameInput {
  double dt = 1.0 / 30.0;  // real seconds since the previous frame
  std::vector<PointerEvent> pointer;
  std::vector<Key> keys;
  std::vector<std::string> text;  // typed text for a focused input field (UTF-8)
  bool backspace = false;
  bool submit = false;
};

}  // namespace eng
