/*
 * Builds the pet's effects as hidden objects under the rig's root, ready to be switched on: three
 * particle bursts and a burst of pillows with feathers. Places are given in the rig's frame pixels
 * and converted to local units, so the effects move and scale with the pet. The pillows carry
 * their own animator, whose single clip finds the pillows and the feathers by name. The pillow
 * table supplies both the objects and the tracks, which keeps the two in step.
 */
#include "content/pet/pet_effects.h"

#include <string>

#include "content/layout.h"
#include "content/pet/pet_rig.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/shape_renderer.h"
#include "services/screen_helpers.h"

namespace content::pet {
namespace {

using P = eng::AnimatedProperty;

const eng::Color kOutline = eng::Color::Hex(0x5A3A2E);

// A point of the rig's frame (pixels, y down) under the rig's root, whose origin is the feet (500, 1150).
eng::Vec3 FramePoint(float x, float y) {
  // Subtracts the feet point and flips y: (850, 1020) becomes (3.5, 1.3), that is right of the
  // feet and above the floor.
  return {(x - 500) / kPixelsPerUnit, (1150 - y) / kPixelsPerUnit, 0};
}

// Does the setup that the three bursts share; the caller fills in the numbers afterwards, while
// the object is still inactive.
eng::ParticleSystem* Effect(eng::GameObject& rig_root, const char* name, eng::Vec3 at, const char* picture) {
  eng::Engine& e = rig_root.GetEngine();
  eng::GameObject* o = e.CreateObject(name, &rig_root);
  o->SetLocalPosition(at);
  auto* ps = o->Add<eng::ParticleSystem>();
  ps->sprite = e.Render().LoadSprite(picture);
  ps->sorting_order = kOrderEffects;
  // The pet keeps pointers to these objects, so after a burst they are to be disabled and not
  // destroyed.
  o->Add<ParticleDestroyer>()->OnlyDisable = true;
  o->SetActive(false);
  return ps;
}

// Overrides the curve of every key it is given, so a different curve cannot be chosen through this
// helper.
eng::AnimationTrack Track(std::string path, P property, std::vector<eng::Keyframe> keys) {
  for (eng::Keyframe& k : keys) k.interp = eng::Interp::Smooth;
  return {std::move(path), property, "", std::move(keys)};
}

// `name` is the object's name and also the track's path. The landing place and the arc are
// relative to the Pillows object.
struct PillowFlight {
  const char* name;
  uint32_t colour;
  eng::Vec2 to;  // where it lands, local units from the burst
  float top;     // height of its arc above the burst, local units
  float spin;    // degrees turned on the way
};

// Positive spin is counter-clockwise, so pillows that fly left turn left and those that fly right
// turn right.
constexpr PillowFlight kPillows[] = {
    {"PillowPink", 0xF7A8C4, {-5.5f, -1.2f}, 4.0f, 200},
    {"PillowMint", 0x9EE0C8, {3.0f, -1.4f}, 5.0f, -240},
    {"PillowButter", 0xFFE08A, {-1.5f, -1.6f}, 6.5f, 160},
    {"PillowLavender", 0xC9B6F2, {5.5f, -1.0f}, 2.8f, -120},
};
// Seconds on the clip's own clock, which has to run in step with the pet's fall; a retimed fall
// needs new values here.
constexpr float kBurstAt = 0.85f;  // seconds after the fall starts: the pet lands
constexpr float kLandAt = 1.7f;
constexpr float kGoneAt = 3.1f;  // shrunk away before the pet is up again

std::shared_ptr<eng::AnimatorController> PillowFlightMachine() {
  auto fly = std::make_shared<eng::AnimationClip>();
  fly->name = "Fly";
  // Ends at 3.2, a little after the last key, so the shrinking is complete before the clip is
  // over.
  fly->length = kGoneAt + 0.1f;
  for (const PillowFlight& p : kPillows) {
    const float mid = (kBurstAt + kLandAt) / 2;
    fly->tracks.push_back(Track(p.name, P::PositionX, {{kBurstAt, 0}, {kLandAt, p.to.x}}));
    // Reaches the top halfway through the flight, at (0.85 + 1.7) / 2 = 1.275 s, then drops
    // slightly below the burst point, as the landing heights are negative.
    fly->tracks.push_back(Track(p.name, P::PositionY, {{kBurstAt, 0}, {mid, p.top}, {kLandAt, p.to.y}}));
    fly->tracks.push_back(Track(p.name, P::RotationZ, {{kBurstAt, 0}, {kLandAt, p.spin}}));
    // Invisible until the burst at 0.85, overshoots to 1.1 at 1.0, settles to 1 at 1.15, holds
    // until 2.7 and is gone at 3.1.
    fly->tracks.push_back(Track(p.name, P::Scale,
                                {{0, 0},
                                 {kBurstAt, 0},
                                 {kBurstAt + 0.15f, 1.1f},
                                 {kBurstAt + 0.3f, 1},
                                 {kGoneAt - 0.4f, 1},
                                 {kGoneAt, 0}}));
  }
  // The feathers stay inactive until the moment the pillows appear, so their burst cannot start
  // early.
  fly->tracks.push_back({"Feathers", P::Active, "", {{0, 0}, {kBurstAt, 1}}});
  eng::AnimatorLayer layer{.name = "Pillows"};
  layer.states.push_back({.name = "Fly", .clip = fly});
  return std::make_shared<eng::AnimatorController>(eng::ControllerDesc{.name = "Pillows", .layers = {layer}});
}

}  // namespace

// The order of the returned list matters, since the pet stores the effects in that order.
std::vector<eng::GameObject*> BuildParticles(eng::GameObject& rig_root) {
  eng::ParticleSystem* hearts = Effect(rig_root, "Hearts", FramePoint(500, 120), "art/props/heart.svg");
  hearts->burst = 6;
  hearts->lifetime = {1.0f, 1.5f};
  hearts->speed = {0.4f, 0.8f};
  hearts->spread_degrees = 70;
  // Positive y gravity lets the hearts drift upwards; the sparkle below uses a negative one and
  // sinks, and the stars have none.
  hearts->gravity = {0, 0.3f, 0};
  hearts->start_size = {0.32f, 0.48f};
  hearts->end_size = 0.7f;
  hearts->spin = {-30, 30};
  hearts->emit_box = {1.6f, 0.4f, 0};

  eng::ParticleSystem* stars =
      Effect(rig_root, "DizzyStars", FramePoint(500, 110), "art/props/star_burst.svg");
  stars->burst = 7;
  stars->lifetime = {1.2f, 1.8f};
  stars->speed = {0.25f, 0.5f};
  stars->gravity = {};
  stars->start_size = {0.2f, 0.3f};
  stars->end_size = 0.4f;
  stars->spin = {180, 360};
  stars->emit_box = {1.5f, 0.3f, 0};

  eng::ParticleSystem* sparkle = Effect(rig_root, "Sparkle", FramePoint(500, 700), "art/props/sparkle.svg");
  sparkle->burst = 14;
  sparkle->lifetime = {0.6f, 1.1f};
  sparkle->speed = {0.6f, 1.4f};
  sparkle->gravity = {0, -0.3f, 0};
  sparkle->start_size = {0.22f, 0.4f};
  sparkle->end_size = 0.2f;
  // A box of 2.5 x 3 units around the middle of the body spreads the sparkle over the pet, where
  // the hearts and stars start in a flat strip near the ears.
  sparkle->emit_box = {2.5f, 3.0f, 0};

  return {&hearts->Object(), &stars->Object(), &sparkle->Object()};
}

// The pillows and the feathers are direct children of the object with the animator, because the
// clip's paths are their bare names.
eng::GameObject* BuildPillows(eng::GameObject& rig_root) {
  eng::Engine& e = rig_root.GetEngine();
  eng::GameObject* pillows = e.CreateObject("Pillows", &rig_root);
  pillows->SetLocalPosition(FramePoint(850, 1020));  // beside the pet, where its third fall lands it
  for (const PillowFlight& p : kPillows) {
    eng::GameObject* pillow = e.CreateObject(p.name, pillows);
    auto* shape = pillow->Add<eng::ShapeRenderer>();
    shape->shape = eng::Shape::RoundedRect;
    shape->size = {3.0f, 2.0f};
    shape->corner_radius = 0.75f;
    shape->color = eng::Color::Hex(p.colour);
    shape->outline = 0.1f;
    shape->outline_color = kOutline;
    shape->sorting_order = kOrderEffects;
    eng::GameObject* puff = e.CreateObject("Puff", pillow);
    puff->SetLocalPosition({-0.4f, 0.3f, 0});
    auto* shine = puff->Add<eng::ShapeRenderer>();
    shine->shape = eng::Shape::Ellipse;
    shine->size = {1.4f, 0.6f};
    shine->color = eng::Color(1, 1, 1, 0.45f);
    // One above the pillow so the shine shows on it; the feathers use two above, over both.
    shine->sorting_order = kOrderEffects + 1;
    // Matches the clip's first scale key, so no full-size pillow shows before the animation has
    // been applied.
    pillow->SetLocalScale(0);
  }
  eng::GameObject* feathers = e.CreateObject("Feathers", pillows);
  auto* puff = feathers->Add<eng::ParticleSystem>();
  puff->burst = 18;
  puff->lifetime = {0.8f, 1.4f};
  puff->speed = {0.8f, 1.8f};
  puff->gravity = {0, -1.2f, 0};
  puff->start_size = {0.08f, 0.14f};
  puff->end_size = 0.8f;
  puff->start_color = eng::Color(1, 1, 1, 1);
  puff->spin = {-200, 200};
  puff->emit_box = {1.2f, 0.6f, 0};
  puff->sorting_order = kOrderEffects + 2;
  feathers->SetActive(false);
  pillows->Add<eng::Animator>()->SetController(PillowFlightMachine());
  // Hidden last, after its children and animator are in place; switching on this one object shows
  // the whole effect.
  pillows->SetActive(false);
  return pillows;
}

}  // namespace content::pet
