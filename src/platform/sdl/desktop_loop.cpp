/*
 * Runs the game's main loop until the window closes: read input, step the engine by the time
 * passed, draw, feed the sound, then wait out the rest of the frame. While the window is hidden
 * the loop blocks with the sound paused.
 */
#include "platform/sdl/desktop_loop.h"

#include <SDL.h>

#include "engine/render/renderer.h"
#include "platform/sdl/input_pump.h"

namespace plat {
namespace {

constexpr int kUncappedFrameRate = 60;  // the frame a wake-up steps when the rate is not capped

void KeepViewSize(eng::Engine& engine, const Video& video) {
  PixelSize view = video.ViewSize();
  // The size is passed on only when it differs from the renderer's, so a steady window costs just
  // the comparison.
  const eng::Renderer& renderer = engine.Render();
  if (view.width != renderer.ViewWidth() || view.height != renderer.ViewHeight())
    engine.SetViewSize(view.width, view.height);
}

double FrameSeconds(const eng::Engine& engine) {
  int fps = engine.TargetFrameRate();
  return 1.0 / (fps > 0 ? fps : kUncappedFrameRate);
}

// Blocks until the window can be seen again (true) or closes (false), the sound paused meanwhile.
bool SleepWhileHidden(InputPump& input, eng::FrameInput& frame, AudioOut* audio, const LoopHooks& hooks) {
  if (audio) audio->SetPaused(true);
  if (hooks.on_sleep) hooks.on_sleep(true);
  bool open = true;
  while (open && input.Hidden()) open = input.Wait(frame);
  if (hooks.on_sleep) hooks.on_sleep(false);
  if (audio) audio->SetPaused(false);
  return open;
}

}  // namespace

double SdlFrameTimer::NowSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
}

void SdlFrameTimer::SleepUntil(double seconds) {
  // SDL_Delay takes whole milliseconds and the cast rounds down, so the loop checks the clock
  // again until the time is really reached.
  for (double now = NowSeconds(); now < seconds; now = NowSeconds())
    SDL_Delay(static_cast<uint32_t>((seconds - now) * 1000));
}

int RunDesktop(eng::Engine& engine, Video& video, AudioOut* audio, const LoopHooks& hooks,
               FrameTimer* timer) {
  SdlFrameTimer sdl_timer;
  FrameTimer& time = timer ? *timer : sdl_timer;
  InputPump input(video, hooks.on_background);
  double frame_start = time.NowSeconds();
  for (;;) {
    eng::FrameInput frame;
    if (!input.Poll(frame)) break;
    if (input.Hidden()) {
      if (!SleepWhileHidden(input, frame, audio, hooks)) break;
      // Makes the first frame after waking about one normal frame long, 1/60 s at 60 fps, instead
      // of the whole time spent hidden.
      frame_start = time.NowSeconds() - FrameSeconds(engine);  // the timer restarts
      video.Invalidate();
    }
    if (input.TakeExposed()) video.Invalidate();
    double now = time.NowSeconds();
    frame.dt = now - frame_start;
    frame_start = now;

    KeepViewSize(engine, video);
    if (hooks.before_frame) hooks.before_frame();
    engine.Step(frame);
    video.DrawIfChanged(engine.LastDrawList());
    if (audio) audio->Pump(frame.dt);

    // Counted from the frame's start, so the work done is part of the wait: at 50 fps, 12 ms of
    // work leaves 8 ms.
    if (engine.TargetFrameRate() > 0) time.SleepUntil(frame_start + FrameSeconds(engine));
  }
  if (hooks.on_quit) hooks.on_quit();
  return 0;
}

}  // namespace plat
