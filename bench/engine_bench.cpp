// The cost of one frame step: 500 objects with components, 100 running routines, 100 tweens.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench_support.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace {

// A component that does a little work every frame, as the game's controllers do.
struct Ticker : eng::Component {
  float phase = 0;
  void OnFrame() override {
    phase += static_cast<float>(GetEngine().Time().delta);
    // The offset grows by the frame's delta, so all 500 objects get a new position in each step.
    Object().SetLocalPosition({phase, 0, 0});
  }
};

eng::Routine Forever() {
  // The wait suspends the routine on each pass; without it the endless loop would never hand
  // control back to the frame step.
  for (;;) co_await eng::Wait(0.25);
}

void BM_FrameStep(benchmark::State& state) {
  bench::SilentLog log;
  bench::NoAssets assets;
  eng::ManualClock clock;
  // Declared after the log, clock and assets it is given, so it is destroyed before them.
  eng::Engine engine(bench::Services(log, clock, assets));
  eng::GameObject* cam = engine.CreateObject("Camera");
  cam->Add<eng::Camera>();
  cam->SetPosition({0, 0, -10});
  eng::GameObject* canvas = engine.CreateObject("Canvas");
  canvas->Add<eng::Canvas>();
  for (int i = 0; i < 500; ++i) {
    eng::GameObject* o;
    // Even i gives 250 sprites, odd i 250 widgets under the canvas: 5 % 4 is 1, an image; 7 % 4 is
    // 3, a text.
    if (i % 2 == 0) {
      o = engine.CreateObject("Sprite" + std::to_string(i));
      o->Add<eng::SpriteRenderer>()->size = {1, 1};
    } else {
      o = engine.CreateObject("Widget" + std::to_string(i), canvas);
      o->Add<eng::UIRect>()->size = {100, 40};
      if (i % 4 == 1)
        o->Add<eng::Image>();
      else
        o->Add<eng::Text>()->text = "42%";
    }
    auto* t = o->Add<Ticker>();
    if (i < 100) t->StartRoutine(Forever());
    // Objects 100 to 199, so none has both a routine and a tween; the huge duration keeps the
    // tweens running throughout.
    if (i >= 100 && i < 200) engine.Tweens().Scale(o, {2, 2, 2}, 1e9);
  }
  eng::FrameInput input;
  // Only the steps are timed, not the building above, but the very first step is included.
  for (auto _ : state) engine.Step(input);
  state.counters["objects"] = 500;
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
