/*
 * Runs the game inside the page's display-frame callbacks and answers calls from the page.
 * RunBrowser gives emscripten a heap-held BrowserLoop, which comes back to Frame on each callback:
 * input is polled, the engine steps, its draw list is shown if changed, and sound is fed.
 * Separately, the handler stored by OnPageCommand answers pet_command, and an SDL event watch
 * raises the counters that the page reads.
 */
#include "platform/web/browser.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/renderer.h"
#include "platform/sdl/input_pump.h"

namespace plat {
namespace {

constexpr double kDisplayRate = 60;    // frames a second the browser's timer is assumed to run at
constexpr double kLongestStep = 0.25;  // seconds: a stalled page steps no more than this at once

struct BrowserLoop {
  BrowserLoop(eng::Engine& e, Video& v, AudioOut* a, LoopHooks h)
      : engine(e), video(v), audio(a), hooks(std::move(h)), input(video, hooks.on_background) {}
  eng::Engine& engine;
  Video& video;
  AudioOut* audio;
  LoopHooks hooks;
  // Declared after video and hooks because members are built in this order and its initializer
  // reads both.
  InputPump input;
  double last = 0;  // seconds, the page's clock at the last step
  int swap_interval = 0;
  bool was_hidden = false;
};

// Rounds to whole display frames: a target of 30 gives interval 2, 24 gives 60 / 24 = 2.5 and so 3
// (20 frames a second), and 144 rounds to 0 and is raised to 1. The stored interval starts at 0,
// so the first call sets the timing.
void KeepFrameRate(BrowserLoop& loop) {
  int fps = loop.engine.TargetFrameRate();
  int interval = fps > 0 ? std::max(1, static_cast<int>(std::lround(kDisplayRate / fps))) : 1;
  if (interval == loop.swap_interval) return;
  loop.swap_interval = interval;
  emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
}

void Frame(void* arg) {
  BrowserLoop& loop = *static_cast<BrowserLoop*>(arg);
  eng::FrameInput frame;
  if (!loop.input.Poll(frame)) {
    emscripten_cancel_main_loop();
    if (loop.hooks.on_quit) loop.hooks.on_quit();
    return;
  }
  const double now = emscripten_get_now() / 1000;
  if (loop.input.Hidden() != loop.was_hidden) {
    loop.was_hidden = loop.input.Hidden();
    if (loop.audio) loop.audio->SetPaused(loop.was_hidden);
    if (!loop.was_hidden) {
      loop.video.Invalidate();
      // Without this, the first step after a return would see the whole absence and be clamped to
      // 0.25 s instead of about 1/60 s.
      loop.last = now - 1.0 / kDisplayRate;  // the time away reaches the game through its wall clock
    }
  }
  if (loop.was_hidden) return;
  if (loop.input.TakeExposed()) loop.video.Invalidate();
  // A gap of 3 s steps 0.25 s; a clock that went backwards steps 0.
  frame.dt = std::clamp(now - loop.last, 0.0, kLongestStep);
  loop.last = now;

  const PixelSize view = loop.video.ViewSize();
  const eng::Renderer& renderer = loop.engine.Render();
  if (view.width != renderer.ViewWidth() || view.height != renderer.ViewHeight())
    loop.engine.SetViewSize(view.width, view.height);
  if (loop.hooks.before_frame) loop.hooks.before_frame();
  loop.engine.Step(frame);
  loop.video.DrawIfChanged(loop.engine.LastDrawList());
  if (loop.audio) loop.audio->Pump(frame.dt);
  KeepFrameRate(loop);
}

std::function<std::string(const std::string&)>& CommandHandler() {
  static std::function<std::string(const std::string&)> handler;
  return handler;
}

int finger_events = 0;
int mouse_events = 0;

int CountEvent(void*, SDL_Event* event) {
  switch (event->type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      ++finger_events;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      ++mouse_events;
      break;
    default:
      break;
  }
  return 1;
}

}  // namespace

void RunBrowser(eng::Engine& engine, Video& video, AudioOut* audio, const LoopHooks& hooks) {
  auto* loop = new BrowserLoop(engine, video, audio, hooks);  // lives as long as the page
  loop->last = emscripten_get_now() / 1000 - 1.0 / kDisplayRate;
  // With the last argument false this call returns, so a loop on the stack would be gone before
  // the first Frame. The timing can be set only once a main loop exists.
  emscripten_set_main_loop_arg(Frame, loop, 0, false);
  KeepFrameRate(*loop);
}

void OnPageCommand(std::function<std::string(const std::string&)> handler) {
  CommandHandler() = std::move(handler);
}

std::string RendererName() {
  // SDL numbers windows from 1, so this finds the first one made.
  SDL_Window* window = SDL_GetWindowFromID(1);
  SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "none";
  return info.name;
}

void CountInputEvents() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_AddEventWatch(CountEvent, nullptr);
}

}  // namespace plat

// Called by the page (Module.ccall). The answer stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pet_command(const char* line) {
  // Static, so the pointer handed to the page outlives this call.
  static std::string answer;
  auto& handler = plat::CommandHandler();
  answer = handler ? handler(line) : "error: the game is not in the test mode\n";
  return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE int pet_finger_events() {
  return plat::finger_events;
}

extern "C" EMSCRIPTEN_KEEPALIVE int pet_mouse_events() {
  return plat::mouse_events;
}
