// Routes the frame's pointer events to objects (phase 1) and answers what the finger is doing.
// A press goes to the topmost hit area under the finger in the previous frame's draw order; drags
// (once per frame in which the finger moved) and the release go to the object that took the press.
#pragma once

#include <vector>

#include "engine/frame_input.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace eng {

class Engine;
class InputField;
struct HitArea;

class InputRouter {
 public:
  explicit InputRouter(Engine& engine) : engine_(engine) {}
  void Dispatch(const FrameInput& input);

  // The first finger (the mouse), polled by the game's code.
  bool IsHeld() const { return held_; }
  bool PressedThisFrame() const { return pressed_now_; }
  bool ReleasedThisFrame() const { return released_now_; }
  Vec2 Position() const { return position_; }  // 0..1 over the view, from the top left
  Vec2 PositionPixels() const;
  bool KeyPressed(Key key) const;

  // The object that would take a press at this point (0..1), or nullptr; `hit` gets its area.
  GameObject* ReceiverAt(Vec2 pos, const HitArea** hit = nullptr) const;
  void SetFocus(InputField* field);

 private:
  struct Finger {
    int id = 0;
    ObjectRef receiver;
    Vec2 press_pos, pos, pending_delta;
    bool moved = false;
  };
  Finger* FindFinger(int id);
  void Deliver(GameObject* receiver, int kind, const struct Touch& touch);
  void FlushDrag(Finger& f);

  Engine& engine_;
  std::vector<Finger> fingers_;
  std::vector<Key> keys_;
  bool held_ = false, pressed_now_ = false, released_now_ = false;
  Vec2 position_;
  InputField* focus_ = nullptr;
};

}  // namespace eng
