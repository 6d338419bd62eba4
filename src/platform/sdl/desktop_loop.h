// The desktop's main loop: input, the engine's frame, drawing, sound, and the wait for the next
// frame, until the window closes. A frame that would show the same picture as the last one shown is
// not drawn. While nothing of the window can be seen (minimised, hidden, the
// app in the background) the loop sleeps in SDL_WaitEvent: no steps, no draws, the sound device
// paused.
#pragma once

#include <functional>

#include "engine/engine.h"
#include "platform/sdl/audio_out.h"
#include "platform/sdl/video.h"

namespace plat {

// The loop's own time, handed in so a test can run the loop on time it controls.
class FrameTimer {
 public:
  virtual ~FrameTimer() = default;
  virtual double NowSeconds() = 0;  // a steady count; only differences matter
  virtual void SleepUntil(double seconds) = 0;
};

// SDL's performance counter, sleeping to within a millisecond.
class SdlFrameTimer final : public FrameTimer {
 public:
  double NowSeconds() override;
  void SleepUntil(double seconds) override;
};

struct LoopHooks {
  std::function<void()> on_quit;            // once, when the window has closed, before RunDesktop returns
  std::function<void(bool)> on_background;  // see InputPump
  std::function<void()> before_frame;       // every frame, before the engine steps (the host's answers)
  std::function<void(bool)> on_sleep;       // true as the loop starts sleeping unseen, false as it wakes
};

// Runs frames until the window closes; returns the process exit code. `audio` may be null; without
// a `timer`, SDL's counter. The first frame after a sleep steps one frame's time: the time away
// reaches the game only through its wall clock.
int RunDesktop(eng::Engine& engine, Video& video, AudioOut* audio, const LoopHooks& hooks,
               FrameTimer* timer = nullptr);

}  // namespace plat
