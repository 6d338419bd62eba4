#include "platform/sdl/desktop_loop.h"

#include <SDL.h>

#include "engine/render/renderer.h"
#include "platform/sdl/input_pump.h"

namespace plat {
namespace {

// Sleeps until the performance counter reaches `until` (to within a millisecond).
void WaitUntil(uint64_t until) {
  const double ticks_per_ms = SDL_GetPerformanceFrequency() / 1000.0;
  for (uint64_t now = SDL_GetPerformanceCounter(); now < until; now = SDL_GetPerformanceCounter())
    SDL_Delay(static_cast<uint32_t>((until - now) / ticks_per_ms));
}

void KeepViewSize(eng::Engine& engine, const Video& video) {
  PixelSize view = video.ViewSize();
  const eng::Renderer& renderer = engine.Render();
  if (view.width != renderer.ViewWidth() || view.height != renderer.ViewHeight())
    engine.SetViewSize(view.width, view.height);
}

}  // namespace

int RunDesktop(eng::Engine& engine, Video& video, AudioOut* audio, const LoopHooks& hooks) {
  InputPump input(video, hooks.on_background);
  const uint64_t ticks_per_second = SDL_GetPerformanceFrequency();
  uint64_t frame_start = SDL_GetPerformanceCounter();
  for (;;) {
    eng::FrameInput frame;
    if (!input.Poll(frame)) break;
    uint64_t now = SDL_GetPerformanceCounter();
    frame.dt = static_cast<double>(now - frame_start) / ticks_per_second;
    frame_start = now;

    KeepViewSize(engine, video);
    if (hooks.before_frame) hooks.before_frame();
    engine.Step(frame);
    video.Draw(engine.LastDrawList());
    video.Present();
    if (audio) audio->Pump(frame.dt);

    if (int fps = engine.TargetFrameRate(); fps > 0) WaitUntil(frame_start + ticks_per_second / fps);
  }
  if (hooks.on_quit) hooks.on_quit();
  return 0;
}

}  // namespace plat
