// Turns SDL's events into the engine's frame input: the mouse and fingers as pointer events over
// the game view, the back key, typed text; tells when the game goes to the background.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/frame_input.h"
#include "platform/sdl/video.h"

union SDL_Event;

namespace plat {

class InputPump {
 public:
  // on_background(true) when the window loses focus, is minimised or the app goes to the
  // background; (false) when it comes back. Called only when that state changes.
  explicit InputPump(const Video& video, std::function<void(bool)> on_background = {});
  // Adds the events waiting since the last call to `into`, stopping after one that hides the
  // window. False once the window was closed.
  bool Poll(eng::FrameInput& into);
  // Blocks until the next event and adds it to `into`. False once the window was closed.
  bool Wait(eng::FrameInput& into);
  // Nothing of the window can be seen: minimised, hidden, or the app in the background.
  bool Hidden() const { return hidden_; }
  // Whether the window's picture was lost since the last call (uncovered): it must be drawn again.
  bool TakeExposed() { return std::exchange(exposed_, false); }

 private:
  void Handle(const SDL_Event& event, eng::FrameInput& into);
  void SetBackground(bool background);
  int FingerNumber(int64_t finger_id);  // stable while the finger is down; the first finger is 0
  eng::Vec2 ViewPosition(float window_x, float window_y) const;

  const Video& video_;
  std::function<void(bool)> on_background_;
  bool background_ = false;
  bool hidden_ = false;
  bool exposed_ = false;
  bool quit_ = false;
  std::vector<std::optional<int64_t>> fingers_;  // SDL finger id by finger number; empty: free
};

}  // namespace plat
