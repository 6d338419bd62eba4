/*
 * Drains SDL's event queue into the engine's frame input and keeps the window's state beside it.
 * Poll and Wait both pass events through Handle, which appends to the caller's input or changes
 * the quit, hidden, exposed and background flags. The quit flag is not cleared again, so once it
 * is set both calls return false. Hidden and background are separate: losing focus sets the
 * background state but leaves the window counted as seen.
 */
#include "platform/sdl/input_pump.h"

#include <SDL.h>

#include <algorithm>

namespace plat {

InputPump::InputPump(const Video& video, std::function<void(bool)> on_background)
    : video_(video), on_background_(std::move(on_background)) {
  // Mouse clicks are not to come back as touches too, and the phone's back key is the game's.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // What the window went through while it was made (shown, hidden, shown again) is past: it is
  // seen now.
  SDL_FlushEvent(SDL_WINDOWEVENT);
}

bool InputPump::Poll(eng::FrameInput& into) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    Handle(event, into);
    // Later events stay in SDL's queue for the next Poll or Wait, so one that shows the window
    // again is not swallowed in the same call.
    if (hidden_) break;
  }
  return !quit_;
}

bool InputPump::Wait(eng::FrameInput& into) {
  SDL_Event event;
  // SDL_WaitEvent returns 0 on an error; the input is then left as it was.
  if (SDL_WaitEvent(&event)) Handle(event, into);
  return !quit_;
}

void InputPump::SetBackground(bool background) {
  // Several events can report one change, such as a minimise along with the loss of focus; the
  // callback hears of the first.
  if (background == background_) return;
  background_ = background;
  if (on_background_) on_background_(background);
}

// Looks for the finger's own slot, then a free one, then adds one. With fingers 0 and 1 down,
// lifting 0 frees its slot: the next finger becomes 0 while the other stays 1, as slots are never
// shifted.
int InputPump::FingerNumber(int64_t finger_id) {
  auto it = std::find(fingers_.begin(), fingers_.end(), finger_id);
  if (it == fingers_.end()) it = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
  if (it == fingers_.end()) it = fingers_.insert(fingers_.end(), std::nullopt);
  *it = finger_id;
  return static_cast<int>(it - fingers_.begin());
}

eng::Vec2 InputPump::ViewPosition(float window_x, float window_y) const {
  return WindowToView({window_x, window_y}, video_.WindowSize(), video_.Banner());
}

void InputPump::Handle(const SDL_Event& event, eng::FrameInput& into) {
  using Type = eng::PointerEvent::Type;
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          quit_ = true;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          hidden_ = true;
          SetBackground(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          hidden_ = false;
          SetBackground(false);
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          // Stays set until TakeExposed reads and clears it.
          exposed_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:  // still seen: it goes on drawing
          SetBackground(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          SetBackground(false);
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      hidden_ = true;
      SetBackground(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      hidden_ = false;
      SetBackground(false);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Mouse events SDL makes from touches would press twice: the finger events carry them.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      into.pointer.push_back({event.type == SDL_MOUSEBUTTONDOWN ? Type::Press : Type::Release,
                              ViewPosition(event.button.x, event.button.y), 0});
      break;
    case SDL_MOUSEMOTION:
      // Motion without the left button held is dropped, so hovering makes no pointer events.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) break;
      into.pointer.push_back({Type::Move, ViewPosition(event.motion.x, event.motion.y), 0});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are 0..1 over the window.
      PixelSize window = video_.WindowSize();
      // Scaled to window units first, because ViewPosition expects the same units as mouse events:
      // 0.5 across a window 800 wide becomes 400.
      eng::Vec2 pos = ViewPosition(event.tfinger.x * window.width, event.tfinger.y * window.height);
      int finger = FingerNumber(event.tfinger.fingerId);
      Type type = event.type == SDL_FINGERDOWN ? Type::Press
                  : event.type == SDL_FINGERUP ? Type::Release
                                               : Type::Move;
      // The number is already in `finger`, so the release still carries it although its slot is
      // now free.
      if (type == Type::Release) fingers_[finger].reset();
      into.pointer.push_back({type, pos, finger});
      break;
    }
    case SDL_KEYDOWN: {
      SDL_Scancode key = event.key.keysym.scancode;
      if ((key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK) && !event.key.repeat)
        into.keys.push_back(eng::Key::Back);
      // Key repeats count here, unlike for back and submit, so holding the key goes on deleting.
      if (key == SDL_SCANCODE_BACKSPACE) into.backspace = true;
      if ((key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) && !event.key.repeat)
        into.submit = true;
      break;
    }
    case SDL_TEXTINPUT:
      into.text.emplace_back(event.text.text);
      break;
    default:
      break;
  }
}

}  // namespace plat
