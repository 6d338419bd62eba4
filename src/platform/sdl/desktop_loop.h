// The desktop's main loop: input, the engine's frame, drawing, sound, and the wait for the next
// frame, until the window closes.
#pragma once

#include <functional>

#include "engine/engine.h"
#include "platform/sdl/audio_out.h"
#include "platform/sdl/video.h"

namespace plat {

struct LoopHooks {
  std::function<void()> on_quit;            // once, when the window has closed, before RunDesktop returns
  std::function<void(bool)> on_background;  // see InputPump
  std::function<void()> before_frame;       // every frame, before the engine steps (the host's answers)
};

// Runs frames until the window closes; returns the process exit code. `audio` may be null.
int RunDesktop(eng::Engine& engine, Video& video, AudioOut* audio, const LoopHooks& hooks);

}  // namespace plat
