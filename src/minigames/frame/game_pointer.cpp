#include "minigames/frame/game_pointer.h"

#include "engine/engine.h"
#include "engine/input/input_router.h"
#include "engine/render/drawable.h"
#include "engine/render/renderer.h"
#include "engine/statics.h"
#include "minigames/frame/mini_game_control.h"

namespace {

struct PointerState {
  GamePointer now;
  uint64_t frame = 0;     // the engine frame `now` was worked out for
  bool followed = false;  // the press down now is a game press
};
PointerState state;

eng::StaticReset reset{[] { state = {}; }};

// A press on anything drawn as a control (a button, a panel's picture, a slider) belongs to the control;
// only the world and its touch zones are the game's.
bool OnControl(eng::Engine& e, eng::Vec2 pos) {
  const eng::HitArea* hit = nullptr;
  e.Input().ReceiverAt(pos, &hit);
  return hit && hit->kind != eng::HitArea::Kind::TouchZone;
}

}  // namespace

const GamePointer& GamePointer::Get() {
  eng::Engine& e = eng::Current();
  if (state.frame == e.Time().frame) return state.now;
  state.frame = e.Time().frame;
  const eng::InputRouter& input = e.Input();
  GamePointer& p = state.now;
  const bool running = MiniGameControl::CurrectMini == MiniGameControl::MiniGmEnums::EnterPanel;
  p.screen = input.Position();
  eng::Vec3 canvas = e.Render().ScreenToCanvas(input.PositionPixels());
  p.position = {canvas.x, canvas.y};
  p.pressed = false;
  p.released = false;
  if (input.PressedThisFrame()) {
    state.followed = running && !OnControl(e, p.screen);
    p.pressed = state.followed;
  }
  if (input.ReleasedThisFrame() || !input.IsHeld()) {
    p.released = state.followed && input.ReleasedThisFrame();
    state.followed = false;
  }
  // A run that stops (pause, game over) under the finger takes it from the game for good.
  if (!running) state.followed = false;
  p.held = state.followed;
  return p;
}
