// What the game needs from a browser page beyond SDL's own web support: the page's frame loop,
// the test mode's command port, and what the page shows of the game's input and saves.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "platform/sdl/audio_out.h"
#include "platform/sdl/desktop_loop.h"
#include "platform/sdl/video.h"

namespace plat {

// The loop of RunDesktop in the browser's display frames: input, the engine's frame, drawing and
// sound, then back to the page. Nothing sleeps or spins; a hidden page gets no frames from the
// browser and its sound pauses. Returns at once; the page keeps the game running, so everything
// handed in must live on (on the heap).
void RunBrowser(eng::Engine& engine, Video& video, AudioOut* audio, const LoopHooks& hooks);

// The test mode: each line the page sends (pet_command) goes to `handler`; its answer goes back.
void OnPageCommand(std::function<std::string(const std::string&)> handler);

// Which SDL renderer drew the window ("opengles2", "software"), for the log.
std::string RendererName();

// From here on SDL's finger and mouse events are counted for the page (pet_input_counts), and SDL
// makes no mouse events of its own from touches (the game reads the fingers).
void CountInputEvents();

}  // namespace plat
