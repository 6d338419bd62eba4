// The cost of the animators' phase: 20 pets, each a 30-part cut-out rig with a body layer and a face
// layer (the face cross-fading from time to time), all updated in one call as the engine does per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench_support.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Takes the body clip's footstep event.
struct Footsteps : eng::Component {
  int steps = 0;
  void Step() { ++steps; }
  std::span<const eng::MessageEntry> Messages() const override {
    static const eng::MessageEntry kEntries[] = {eng::Message("Step", &Footsteps::Step)};
    return kEntries;
  }
};

using P = eng::AnimatedProperty;
constexpr int kParts = 30;
constexpr int kPets = 20;

std::string PartPath(int i) {
  return i == 0 ? "Body" : "Body/Part" + std::to_string(i);
}

// Every part sways and bobs; the face layer blinks, opens the mouth and fades a blush on ten parts.
std::shared_ptr<const eng::AnimatorController> RigController() {
  auto idle =
      std::make_shared<eng::AnimationClip>(eng::AnimationClip{.name = "Idle", .length = 2, .loop = true});
  auto talk =
      std::make_shared<eng::AnimationClip>(eng::AnimationClip{.name = "Talk", .length = 1, .loop = true});
  auto smile =
      std::make_shared<eng::AnimationClip>(eng::AnimationClip{.name = "Smile", .length = 3, .loop = true});
  for (int i = 0; i < kParts; ++i) {
    float phase = 0.02f * i;  // the sway peaks at 1 to 1.6 s
    idle->tracks.push_back({PartPath(i),
                            P::RotationZ,
                            "",
                            {{0, -4, eng::Interp::Smooth}, {1 + phase, 4, eng::Interp::Smooth}, {2, -4}}});
    idle->tracks.push_back({PartPath(i), P::PositionY, "", {{0, 0}, {1, 0.05f}, {2, 0}}});
    idle->tracks.push_back({PartPath(i), P::Scale, "", {{0, 1}, {1, 1.02f}, {2, 1}}});
  }
  idle->events.push_back({0.5f, "Step", {}});
  for (int i = 0; i < 10; ++i) {
    talk->tracks.push_back(
        {PartPath(i), P::ScaleY, "", {{0, 1, eng::Interp::Step}, {0.9f, 0.1f, eng::Interp::Step}, {1, 1}}});
    talk->tracks.push_back({PartPath(i), P::ColorA, "", {{0, 0.5f}, {1, 1}}});
    smile->tracks.push_back({PartPath(i), P::ColorA, "", {{0, 1}, {3, 0.8f}}});
  }
  talk->tracks.push_back({PartPath(10), P::Active, "", {{0, 1}, {0.5f, 0}}});
  eng::ControllerDesc desc{.name = "Rig"};
  desc.layers.push_back({.name = "Body", .states = {{.name = "Idle", .clip = idle}}});
  desc.layers.push_back({.name = "Face",
                         .weight = 0.8f,
                         .states = {{.name = "Talk", .clip = talk}, {.name = "Smile", .clip = smile}}});
  return std::make_shared<const eng::AnimatorController>(std::move(desc));
}

void BuildPet(eng::Engine& engine, const std::shared_ptr<const eng::AnimatorController>& controller) {
  eng::GameObject* pet = engine.CreateObject("Pet");
  eng::GameObject* body = engine.CreateObject("Body", pet);
  body->Add<eng::SpriteRenderer>();
  for (int i = 1; i < kParts; ++i)
    engine.CreateObject("Part" + std::to_string(i), body)->Add<eng::SpriteRenderer>();
  pet->Add<Footsteps>();
  pet->Add<eng::Animator>()->SetController(controller);
}

void BM_UpdateTwentyRigs(benchmark::State& state) {
  bench::SilentLog log;
  eng::ManualClock clock;
  bench::NoAssets assets;
  eng::Engine engine(bench::Services(log, clock, assets));
  auto controller = RigController();
  for (int i = 0; i < kPets; ++i) BuildPet(engine, controller);
  eng::FrameInput input;
  input.dt = 1.0 / 60.0;
  engine.Step(input);  // the frame's time step, reused by every update below
  std::vector<eng::Animator*> animators = engine.FindComponents<eng::Animator>();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 90 == 0)
      for (eng::Animator* a : animators) a->CrossFade(frame % 180 == 0 ? "Talk" : "Smile", 0.3f, 1);
    eng::Animator::UpdateAll(engine);
  }
  state.SetItemsProcessed(state.iterations() * kPets);  // items: one pet's update
}
BENCHMARK(BM_UpdateTwentyRigs)->Unit(benchmark::kMicrosecond);

}  // namespace
