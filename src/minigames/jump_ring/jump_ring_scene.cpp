/*
 * Builds the whole tank scene in code: physics and camera, the walls, the target, the rings and
 * the tap screen. BuildScene makes the manager first, because the builders after it hand their
 * objects over: BuildTank gives it the clock's text, BuildTarget the target and its places. Tank,
 * target and rings hang under one object scaled by kTankScale, so their sizes are in tank units,
 * while gravity and jump speed are in world units. In play, RingJump throws the rings and
 * TriggerBallIn on the target reports a score to the manager.
 */
#include "minigames/jump_ring/jump_ring_scene.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/input/touch_zone.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/physics/rigid_body_3d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/solid_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/ui_rect.h"
#include "minigames/frame/frame_panels.h"
#include "minigames/frame/start_screen.h"
#include "minigames/jump_ring/jump_ring_manager.h"
#include "minigames/jump_ring/ring_jump.h"
#include "minigames/jump_ring/trigger_ball_in.h"
#include "widgets/widgets.h"

namespace jump_ring {

namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

// The tank in its own units: the floor's top, the inner walls, the glass front and back, the water's top.
// It stands scaled by kTankScale in the world, where a jump's 4.8 a second carries a ring half across.
constexpr float kTankScale = 1.55f;
constexpr float kFloorY = -3.4f, kWallX = 2.6f, kGlassZ = 0.8f, kLidY = 3.1f;
constexpr float kWaterGravity =
    1.2f;                           // world units a second², with the water's drag: rings sink at 1 a second
constexpr float kWaterDrag = 0.7f;  // share of a ring's speed the water takes in a second
// The opening is 1.3 less twice the tube, 0.9 across, against a peg of 0.12.
constexpr float kRingDiameter = 1.3f, kRingTube = 0.2f;
constexpr int kRingPieces = 12;  // convex boxes round the torus: the peg passes through the middle
constexpr float kPegHeight = 0.8f, kPegWidth = 0.12f, kPedestalHeight = 0.25f, kPedestalWidth = 0.6f;
// A ring centred on an outer place reaches 1.7 + 0.65 = 2.35, short of the wall at 2.6, so the peg
// can be ringed at each place.
const float kPlacesX[] = {-1.7f, -0.6f, 0.6f, 1.7f};
const Color kRingColors[] = {Color::Hex(0xE85D5D), Color::Hex(0xF6C343), Color::Hex(0x4FA3E0),
                             Color::Hex(0x7BCB55)};
// Three rings lie on the floor, their centres half a tube above it; the fourth hangs 0.9 up until
// the first tap, since the bodies start kinematic. The first two are 1.35 apart, just over a
// ring's diameter, so they do not start inside each other.
const Vec3 kRingStarts[] = {{-1.9f, kFloorY + kRingTube / 2, 0.05f},
                            {-0.55f, kFloorY + kRingTube / 2, -0.05f},
                            {1.9f, kFloorY + kRingTube / 2, 0.05f},
                            {-1.2f, kFloorY + 0.9f, 0}};

// --- the tank, metres ----------------------------------------------------------------------------------

eng::SolidRenderer* Solid(eng::GameObject& o, eng::Solid kind, Vec3 size, Color color) {
  return content::InkedSolid(o, kind, size, color, 0.03f);
}

// The box collider is added in either case; `drawn` decides only whether a box is shown. Callers
// pass false for an unseen wall or when they put another shape over the box.
eng::GameObject* Block(eng::Engine& e, const std::string& name, eng::GameObject* parent, Vec3 at, Vec3 size,
                       Color color, bool drawn = true) {
  eng::GameObject* o = e.CreateObject(name, parent);
  o->SetLocalPosition(at);
  o->Add<eng::BoxCollider3D>()->size = size;
  if (drawn) Solid(*o, eng::Solid::Box, size, color);
  return o;
}

void BuildTank(eng::Engine& e, eng::GameObject& world, JumpRingManager& manager) {
  eng::GameObject* tank = e.CreateObject("Tank", &world);
  constexpr float kDepth = 2 * kGlassZ;
  // The slabs are shifted outwards by half their thickness, so that their inner faces lie on the
  // constants: the floor's centre is 0.2 below kFloorY and its top exactly on it. Keep the shift
  // and the thickness in step when changing either.
  Block(e, "TankFloor", tank, {0, kFloorY - 0.2f, 0}, {2 * kWallX + 0.4f, 0.4f, kDepth + 0.4f},
        Color::Hex(0xF2D9A0));
  for (float side : {-1.0f, 1.0f}) {
    eng::GameObject* post =
        Block(e, side < 0 ? "TankLeft" : "TankRight", tank, {side * (kWallX + 0.1f), 0, 0},
              {0.2f, 2 * (kLidY - kFloorY) + 1, kDepth + 0.4f}, Color::Hex(0x8FC7D9));
    post->Get<eng::SolidRenderer>()->sorting_order = 2;
  }
  Block(e, "TankLid", tank, {0, kLidY + 0.15f, 0}, {2 * kWallX + 0.4f, 0.3f, kDepth + 0.4f},
        Color::Hex(0x8FC7D9))
      ->Get<eng::SolidRenderer>()
      ->sorting_order = 2;
  // Two unseen walls, front and back, keep the rings in the thin slice where the peg stands; a
  // ring pushed in depth by another would otherwise leave the playfield.
  Block(e, "TankBack", tank, {0, 0, kGlassZ + 0.05f}, {2 * kWallX, 2 * (kLidY - kFloorY), 0.1f}, {}, false);
  Block(e, "TankGlass", tank, {0, 0, -kGlassZ - 0.05f}, {2 * kWallX, 2 * (kLidY - kFloorY), 0.1f}, {}, false);

  // The water behind the rings.
  eng::GameObject* water = e.CreateObject("Water", tank);
  // Centred on the tank's height, at -0.15, and set well behind the back wall; the extra size
  // carries the water past the tank's edges.
  water->SetLocalPosition({0, (kLidY + kFloorY) / 2, 3});
  auto* back = water->Add<eng::SpriteRenderer>();
  back->sprite = e.Render().LoadSprite("art/minigames/jump_ring/tank_water.svg");
  back->size = {2 * kWallX + 3, (kLidY - kFloorY) + 5};
  back->sorting_order = -10;

  // The clock on a sign over the water.
  eng::GameObject* sign = e.CreateObject("ClockSign", tank);
  sign->SetLocalPosition({0, kLidY + 0.55f, -0.9f});
  Solid(*sign, eng::Solid::Platform, {1.7f, 0.75f, 0.15f}, Color::Hex(0xFFF1D0))->corner_radius = 0.2f;
  sign->SetLocalEuler({-90, 0, 0});  // the slab's face to the camera
  sign->Get<eng::SolidRenderer>()->sorting_order = 3;
  // The text hangs on the tank and not on the sign: it escapes the sign's tilt, and hiding it at
  // the end of a run leaves the sign in place.
  eng::GameObject* clock = e.CreateObject("RingClock", tank);
  clock->SetLocalPosition({0, kLidY + 0.55f, -1.0f});
  auto* text = clock->Add<eng::WorldText>();
  // Starts at "1:00", so the sign already shows a full clock before TimeCounter first writes to
  // it.
  text->text = JumpRingManager::ClockText(JumpRingManager::kRunSeconds);
  text->font_size = 0.55f;
  text->box = {1.6f, 0.7f};
  text->color = content::kInk;
  text->outline = 0;
  text->sorting_order = 4;
  manager.TimerText = text;

  // Bubbles rising from the floor, all the time the world runs.
  eng::GameObject* bubbles = e.CreateObject("Bubbles", tank);
  bubbles->SetLocalPosition({0, kFloorY + 0.1f, 0.3f});
  auto* p = bubbles->Add<eng::ParticleSystem>();
  p->sprite = e.Render().LoadSprite("art/minigames/jump_ring/bubble.svg");
  p->looping = true;
  p->duration = 4;
  // No burst, just a steady stream: 2.5 a second living 3 to 4.5 seconds keeps about 7 to 11
  // bubbles in the water.
  p->burst = 0;
  p->rate = 2.5f;
  p->lifetime = {3, 4.5f};
  p->speed = {0.8f, 1.3f};
  p->spread_degrees = 12;
  // Gravity points up here, so bubbles gain speed as they rise.
  p->gravity = {0, 0.1f, 0};
  p->start_size = {0.1f, 0.22f};
  p->end_size = 1.3f;
  p->start_color = Color::Hex(0xFFFFFF, 0.8f);
  p->end_color = Color::Hex(0xFFFFFF, 0.2f);
  p->spin = {0, 0};
  p->emit_box = {kWallX - 0.3f, 0, 0.2f};
  p->sorting_order = -5;
}

void BuildTarget(eng::Engine& e, eng::GameObject& world, JumpRingManager& manager) {
  eng::GameObject* places = e.CreateObject("TargetPlaces", &world);
  for (int i = 0; i < 4; ++i) {
    eng::GameObject* place = e.CreateObject("TargetPlace" + std::to_string(i), places);
    // Only the position of these empty objects matters. Their parent keeps its default place under
    // the same world object as the target, so a place's local x and y can be used as the target's
    // own; the manager takes the depth shift off again.
    place->SetLocalPosition({kPlacesX[i], kFloorY, JumpRingManager::kBallDepthShift});
    manager.BallPositions.push_back(place);
  }
  eng::GameObject* target = e.CreateObject("Target", &world);
  // The start at 0.6 is clear of the resting rings: the pedestal spans 0.3 to 0.9, while the
  // nearest rings end at 0.1 and begin at 1.25.
  target->SetLocalPosition({kPlacesX[2], kFloorY, 0});
  // The pedestal and the peg below collide as square boxes but are drawn as cylinders, hence the
  // undrawn Block and the separate Solid.
  eng::GameObject* pedestal = Block(e, "TargetPedestal", target, {0, kPedestalHeight / 2, 0},
                                    {kPedestalWidth, kPedestalHeight, kPedestalWidth}, {}, false);
  Solid(*pedestal, eng::Solid::Cylinder, {kPedestalWidth, kPedestalHeight, kPedestalWidth},
        Color::Hex(0xB07AD9));
  eng::GameObject* peg = Block(e, "TargetPeg", target, {0, kPedestalHeight + kPegHeight / 2, 0},
                               {kPegWidth, kPegHeight, kPegWidth}, {}, false);
  Solid(*peg, eng::Solid::Cylinder, {kPegWidth, kPegHeight, kPegWidth}, Color::Hex(0xFFB74D))->segments = 12;
  eng::GameObject* knob = e.CreateObject("TargetKnob", target);
  // The centre is half the knob's height above the peg's top at 1.05, so the disc stands right on
  // it.
  knob->SetLocalPosition({0, kPedestalHeight + kPegHeight + 0.06f, 0});
  Solid(*knob, eng::Solid::Cylinder, {0.2f, 0.12f, 0.2f}, Color::Hex(0xE85D5D))->segments = 14;
  // A round top: a ring that lands on the peg's tip slides off it, onto the peg or away.
  knob->Add<eng::SphereCollider3D>()->radius = 0.1f;
  // Along the peg's axis, inside it: only the middle of a ring around the peg reaches it.
  eng::GameObject* score = e.CreateObject("TargetTrigger", target);
  // A ring resting on the pedestal has its middle well inside, so it does not flicker in and out.
  score->SetLocalPosition({0, kPedestalHeight + 0.25f, 0});
  auto* zone = score->Add<eng::BoxCollider3D>();
  zone->size = {0.03f, 0.45f, 0.03f};
  // As a trigger it reports contacts without pushing the ring's middle away.
  zone->is_trigger = true;
  score->Add<TriggerBallIn>();
  manager.Ball = target;
}

void BuildRings(eng::Engine& e, eng::GameObject& world) {
  constexpr float kCenterRadius = (kRingDiameter - kRingTube) / 2;
  // The circle through the tube's middle has radius 0.55, so a twelfth of it is about 0.288; the
  // factor 1.15 makes each box about 0.331 long, and neighbours overlap there instead of leaving
  // gaps for the peg to catch in.
  constexpr float kPieceLength = 2 * 3.14159265f * kCenterRadius / kRingPieces * 1.15f;
  for (int i = 0; i < 4; ++i) {
    eng::GameObject* ring = e.CreateObject("Ring" + std::to_string(i), &world);
    ring->SetTag("ring");  // its middle is the "ball" that scores: the tube may graze the peg's axis
    ring->SetLocalPosition(kRingStarts[i]);
    auto* body = ring->Add<eng::RigidBody3D>();
    body->mass = 0.3f;
    // Holds the ring where it was placed; RingJump clears the flag at the first tap that counts.
    body->is_kinematic = true;
    body->drag = kWaterDrag;
    body->angular_drag = 0.8f;
    body->freeze_rotation_x = body->freeze_rotation_z = true;  // rings sink flat
    for (int k = 0; k < kRingPieces; ++k) {
      float a = 360.0f * k / kRingPieces;
      eng::GameObject* piece = e.CreateObject("RingPiece", ring);
      piece->SetLocalPosition(
          {kCenterRadius * std::cos(a * eng::kDegToRad), 0, kCenterRadius * std::sin(a * eng::kDegToRad)});
      // A box is long in z, which is the tangent only at angle 0. Turning it by -a keeps it along
      // the circle: at k = 1 it sits at 30 degrees and is turned by -30. With the sign reversed
      // the boxes would stick out across the ring.
      piece->SetLocalEuler({0, -a, 0});
      piece->Add<eng::BoxCollider3D>()->size = {kRingTube, kRingTube, kPieceLength};
    }
    eng::GameObject* core = e.CreateObject("RingCore", ring);
    // TriggerBallIn answers to this tag alone, so renaming it in one place stops the scoring.
    core->SetTag("ball");
    auto* middle = core->Add<eng::SphereCollider3D>();
    middle->radius = 0.06f;
    // The middle must not be solid, or the peg could not pass through the opening.
    middle->is_trigger = true;
    auto* look = Solid(*ring, eng::Solid::Ring, {kRingDiameter, kRingTube, kRingDiameter}, kRingColors[i]);
    look->tube = kRingTube;
    look->segments = 28;
    ring->Add<RingJump>();
  }
}

// Gives the recipe, not an effect: the function inside fills a new object on each spawn. The
// sparkles last at most 0.9 seconds after the single burst, within the 2 seconds CreateParticle
// leaves the copy.
eng::Template ScoreBurst() {
  return {"ScoreBurst", [](eng::GameObject& root) {
            auto* p = root.Add<eng::ParticleSystem>();
            p->sprite = root.GetEngine().Render().LoadSprite("art/ui/sparkle_small.svg");
            p->burst = 18;
            p->duration = 0.8f;
            p->lifetime = {0.5f, 0.9f};
            p->speed = {1, 2.5f};
            p->gravity = {0, 1, 0};
            p->start_size = {0.2f, 0.35f};
            p->end_size = 0.3f;
            p->start_color = Color::Hex(0xFFE27A);
            p->end_color = Color::Hex(0xFFE27A, 0);
            p->sorting_order = 6;
          }};
}

void BuildScreen(eng::Engine& e, JumpRingManager& manager) {
  eng::GameObject* canvas = content::Canvas(e, "RingCanvas", 10);
  // The two halves of the tank a finger taps.
  for (float side : {-1.0f, 1.0f}) {
    // Centres at a quarter of the width either side and half-width zones make the two halves meet
    // in the middle without overlap. The jump's direction does not come from them: RingJump works
    // it out from the pointer.
    eng::GameObject* zone = content::Group(e, side < 0 ? "TapLeft" : "TapRight", canvas,
                                           {side * eng::Renderer::kCanvasWidth / 4, 0});
    zone->Add<eng::UIRect>()->size = {eng::Renderer::kCanvasWidth / 2, eng::Renderer::kCanvasHeight};
    zone->Add<eng::TouchZone>()->size = {eng::Renderer::kCanvasWidth / 2, eng::Renderer::kCanvasHeight};
  }
  minigames::BuildStartScreen(e, canvas, manager,
                              {.prefix = "Ring",
                               .icon = "minigames/jump_ring/icon.svg",
                               .dim = Color::Hex(0x12304A, 0.45f),
                               .title = "Jump Ring",
                               .rules = "Tap left or right: every ring jumps that way. Land the rings on the "
                                        "peg before the clock runs out!",
                               .hint = "Tap left or right to make the rings jump!",
                               .hint_font_size = 54});
}

}  // namespace

void BuildScene(eng::Engine& e) {
  eng::GameObject* manager_object = e.CreateObject("RingManager");
  auto* manager = manager_object->Add<JumpRingManager>();
  manager_object->Add<eng::AudioSource>();
  minigames::AddGameMusic(e, *e.CreateObject("MiniGameMusic", manager_object));
  // The order is the index: the first clip is kSoundJump, the second kSoundScore.
  for (const char* clip : {"bath_bubble", "ui_coin"})
    manager->ListOfSounds.push_back(e.Audio().LoadClip(std::string("sounds/") + clip + ".wav"));
  manager->MiniGamePanels = minigames::MiniGamePanels();
  manager->HowMuchCoins = 30;
  manager->CollectPoints = 5;
  manager->HintHoldsTime = true;
  manager->Particle = ScoreBurst();

  // World units, so this pull does not grow with kTankScale; a new scale changes how far a jump
  // goes in relation to the tank.
  e.CreateObject("RingPhysics")->Add<eng::PhysicsWorld3D>()->gravity = {0, -kWaterGravity, 0};
  eng::GameObject* camera = e.CreateObject("RingCamera");
  // Position and view height both carry the tank's scale, so the framing holds if the scale
  // changes. The line of sight, 25 degrees down from y 6.05 and z -13.95, meets the rings' plane
  // near y -0.46, close to the tank's middle.
  camera->SetLocalPosition(Vec3{0, 3.9f, -9} * kTankScale);
  camera->SetLocalEuler({25, 0, 0});  // from a little above: the rings read as rings
  auto* cam = camera->Add<eng::Camera>();
  cam->orthographic = true;
  cam->ortho_half_height = 5 * kTankScale;
  cam->background = Color::Hex(0x2C7FA8);

  eng::GameObject* world = e.CreateObject("TankWorld");
  world->SetLocalScale(kTankScale);
  BuildTank(e, *world, *manager);
  BuildTarget(e, *world, *manager);
  BuildRings(e, *world);
  BuildScreen(e, *manager);
}

}  // namespace jump_ring
