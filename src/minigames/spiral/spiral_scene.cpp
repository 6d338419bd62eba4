/*
 * Builds the Spiral scene in code: the manager with its sounds and effects, the camera, the
 * tower's segment templates, the character and the screen. Only the empty tower is made here; the
 * manager spawns segments from the templates when a run is set up. Steps and pieces get their
 * places from SpiralManager::PathPoint, so they follow the same eased curve as the tower's climb.
 * The character stays in front of the tower and moves only up and down by its animation, while the
 * tower brings the pieces to it.
 */
#include "minigames/spiral/spiral_scene.h"

#include <string>
#include <vector>

#include "engine/animation/animator.h"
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
#include "engine/ui/ui_rect.h"
#include "minigames/frame/frame_panels.h"
#include "minigames/frame/start_screen.h"
#include "minigames/spiral/spiral_manager.h"
#include "minigames/spiral/spiral_player.h"
#include "widgets/widgets.h"

namespace spiral {

namespace {

using eng::Color;
using eng::Vec3;

constexpr float kCakeRadius = 2.6f;
constexpr float kStepWidth = 1.1f;  // the cookie steps, out from the cake
// 2.6 + 0.55 = 3.15, the middle line of the steps.
constexpr float kPath =
    kCakeRadius + kStepWidth / 2;  // the character's and the pieces' distance from the axis
constexpr int kStepsPerTurn = 18;
// The tops of the steps lie on the path, and the path passes the character at world height 0, so
// this is also the body's world y.
constexpr float kRide = 0.55f;       // the body's middle above the step it stands on (world units)
// Lifts the body's middle from 0.55 to 2.65. To clear a hazard it must rise above 1.31: the
// hazard's middle at 0.5 plus the two radii, 0.36 and 0.45.
constexpr float kJumpHeight = 2.1f;  // world units
constexpr float kJumpSeconds = 0.7f;
// The treat and body radii add up to 0.79. Standing, the middle gets no higher than 0.62, which
// leaves it 1.68 away; at the top of a jump it is 0.35 away and touches.
constexpr float kHighTreat = 2.3f;  // a treat only a jump reaches: its middle above the path

// A segment's pieces, by the degrees of the turn in which they come to the character.
enum class Kind { Hazard, Treat, HighTreat };
// Degrees count from the start of the segment's own turn, and a larger value comes later and lies
// lower on the cake.
struct Piece {
  float degrees;
  Kind kind;
};

struct Tier {
  const char* name;
  Color sponge, cream;
  std::vector<Piece> pieces;
};

// --- the cake ----------------------------------------------------------------------------------------

eng::SolidRenderer* Solid(eng::GameObject& o, eng::Solid kind, Vec3 size, Color color,
                          float outline = 0.05f) {
  return content::InkedSolid(o, kind, size, color, outline);
}

// `at` is relative to the parent, so a part of a segment moves with the tower.
eng::GameObject* Part(eng::GameObject& parent, const std::string& name, Vec3 at) {
  eng::GameObject* o = parent.GetEngine().CreateObject(name, &parent);
  o->SetLocalPosition(at);
  return o;
}

eng::SpriteRenderer* Picture(eng::GameObject& o, const std::string& art, float size) {
  auto* sprite = o.Add<eng::SpriteRenderer>();
  sprite->sprite = o.GetEngine().Render().LoadSprite("art/minigames/spiral/" + art);
  // `size` is the width; the height keeps the picture's proportions, so a 200 by 300 picture at
  // 0.8 is 1.2 high. The lower limit of 1 avoids dividing by zero for a sprite without a width.
  sprite->size = {size, size * sprite->sprite.size.y / std::max(1.0f, sprite->sprite.size.x)};
  return sprite;
}

// A piece on the path: a picture that faces the camera as the tower turns, over a trigger.
void PathPiece(eng::GameObject& segment, const Piece& piece) {
  const bool hazard = piece.kind == Kind::Hazard;
  const float up = piece.kind == Kind::HighTreat ? kHighTreat : hazard ? 0.5f : 0.45f;
  eng::GameObject* o =
      Part(segment, hazard ? "Spike" : "Treat", SpiralManager::PathPoint(piece.degrees, kPath, up));
  // The tag is what SpiralPlayer tells pieces apart by, and what the manager's Report lists them
  // by.
  o->SetTag(hazard ? "Finish" : "Respawn");
  auto* zone = o->Add<eng::SphereCollider3D>();
  zone->radius = hazard ? 0.36f : 0.34f;
  // A trigger reports the touch without pushing the character.
  zone->is_trigger = true;
  const char* art = hazard ? "hazard.svg" : piece.kind == Kind::HighTreat ? "cherry.svg" : "strawberry.svg";
  Picture(*o, art, hazard ? 1.05f : 0.85f)->face_camera = true;
}

// Lays one turn of stairs down the path. The steps are evenly spaced in degrees but not in height,
// since the path falls quickly at first and levels out towards the end of the turn.
void Steps(eng::GameObject& segment) {
  for (int i = 0; i < kStepsPerTurn; ++i) {
    // The half puts each step in the middle of its 20 degrees: the first at 10, the last at 350,
    // so the next segment's first step follows at the same spacing.
    const float degrees = 360.0f * (i + 0.5f) / kStepsPerTurn;
    // Half of the box's height of 0.24 below the path, which puts the top of the step on it.
    eng::GameObject* step = Part(segment, "Step", SpiralManager::PathPoint(degrees, kPath, -0.12f));
    // The same turn as in PathPoint, so the box's long side lies along the path.
    step->SetLocalRotation(eng::Quat::AxisAngle({0, 1, 0}, -degrees));
    // The share of the circle at the outer edge, radius 3.7, where gaps would be widest: about
    // 1.29, plus 0.05 of overlap.
    const float length = 2 * 3.14159265f * (kPath + kStepWidth / 2) / kStepsPerTurn + 0.05f;
    // With an even number of steps the two colours keep alternating from one segment to the next.
    Solid(*step, eng::Solid::Box, {length, 0.24f, kStepWidth}, Color::Hex(i % 2 ? 0xF2C27B : 0xE8B06A),
          0.03f);
  }
}

eng::Template Segment(const Tier& tier) {
  // The builder keeps its own copy of the tier, because the one passed in is gone by the time a
  // segment is spawned.
  return {tier.name, [tier](eng::GameObject& segment) {
            // A segment hangs down from its origin: it fills 0 to -h, so segments placed kClimb
            // apart meet without a gap.
            const float h = SpiralManager::kClimb;
            Solid(*Part(segment, "Sponge", {0, -h / 2, 0}), eng::Solid::Cylinder,
                  {2 * kCakeRadius, h, 2 * kCakeRadius}, tier.sponge);
            // The cream's top is level with the segment's top, and it stands out 0.08 all round,
            // so the sponge does not show through it.
            Solid(*Part(segment, "Cream", {0, -0.22f, 0}), eng::Solid::Cylinder,
                  {2 * kCakeRadius + 0.16f, 0.44f, 2 * kCakeRadius + 0.16f}, tier.cream);
            Steps(segment);
            for (const Piece& piece : tier.pieces) PathPiece(segment, piece);
          }};
}

// Two sets that alternate: chocolate tiers and strawberry tiers. No piece comes in the first 70 degrees
// of a turn, so the first tap of a run always has time to see what comes.
void BuildSets(SpiralManager& manager) {
  const Color choc = Color::Hex(0x8A5236), milk = Color::Hex(0xB9835A), vanilla = Color::Hex(0xFFF6E6);
  const Color berry = Color::Hex(0xF4A3B8), mint = Color::Hex(0xA8E0C4), cream = Color::Hex(0xFFFAF0);
  // The closest two hazards come 170 degrees apart, RoseTier's at 280 and then MilkTier's at 90.
  // At 2 seconds a turn that is 0.94 seconds, more than the 0.7 of a jump. Check this across both
  // sets when moving a hazard, as any tier of one set can follow any tier of the other.
  manager.Prefabs = {
      Segment(
          {"ChocolateTier", choc, vanilla, {{110, Kind::Treat}, {190, Kind::Hazard}, {300, Kind::Treat}}}),
      Segment({"MilkTier", milk, vanilla, {{90, Kind::Hazard}, {170, Kind::HighTreat}, {270, Kind::Hazard}}}),
      Segment({"FudgeTier", choc, cream, {{120, Kind::Treat}, {160, Kind::Treat}, {250, Kind::Hazard}}}),
  };
  manager.Prefabs2 = {
      Segment({"BerryTier", berry, cream, {{100, Kind::Hazard}, {210, Kind::Treat}, {320, Kind::HighTreat}}}),
      Segment({"MintTier", mint, cream, {{140, Kind::Treat}, {230, Kind::Hazard}, {300, Kind::Treat}}}),
      Segment({"RoseTier", berry, vanilla, {{80, Kind::Treat}, {180, Kind::HighTreat}, {280, Kind::Hazard}}}),
  };
}

// --- the effects ---------------------------------------------------------------------------------------

eng::Template Burst(const char* name, Color from, int count, float size, bool realtime) {
  return {name, [=](eng::GameObject& root) {
            auto* p = root.Add<eng::ParticleSystem>();
            p->sprite = root.GetEngine().Render().LoadSprite("art/ui/sparkle_small.svg");
            p->burst = count;
            p->duration = 0.8f;
            // `size` stretches life, speed and particle size together: 1.8 gives lives of 0.72 to
            // 1.44 and speeds of 2.7 to 5.4.
            p->lifetime = {0.4f * size, 0.8f * size};
            p->speed = {1.5f * size, 3 * size};
            p->gravity = {0, -1, 0};
            p->start_size = {0.25f * size, 0.45f * size};
            p->end_size = 0.3f;
            p->start_color = from;
            p->end_color = from.WithAlpha(0);
            p->realtime = realtime;  // the loss's puff plays while the world stands still
            p->sorting_order = 6;
          }};
}

// --- the character -------------------------------------------------------------------------------------

std::shared_ptr<const eng::AnimatorController> HeroMachine() {
  using eng::AnimatedProperty;
  using eng::Interp;
  // The keys are absolute heights, so each includes kRide. The first and last are equal, which
  // lets the loop run without a jerk.
  auto normal = std::make_shared<eng::AnimationClip>(eng::AnimationClip{
      .name = "Normal",
      .length = 0.8f,
      .loop = true,
      .tracks = {
          {.property = AnimatedProperty::PositionY,
           .keys = {{0, kRide, Interp::Smooth}, {0.4f, kRide + 0.07f, Interp::Smooth}, {0.8f, kRide}}}}});
  auto jump = std::make_shared<eng::AnimationClip>(
      eng::AnimationClip{.name = "Jump",
                         .length = kJumpSeconds,
                         .tracks = {{.property = AnimatedProperty::PositionY,
                                     .keys = {{0, kRide, Interp::Smooth},
                                              {kJumpSeconds / 2, kRide + kJumpHeight, Interp::Smooth},
                                              {kJumpSeconds, kRide}}}}});
  // The state names must match the ones SpiralManager plays and compares. The transition at the
  // end of "Jump" leads back to "Normal"; without it the manager would ignore every tap after the
  // first jump.
  return std::make_shared<const eng::AnimatorController>(eng::ControllerDesc{
      .name = "SpiralHero",
      .layers = {{.name = "Base",
                  .states = {{.name = "Normal", .clip = normal}, {.name = "Jump", .clip = jump}},
                  .default_state = "Normal",
                  .transitions = {{.from = "Jump", .to = "Normal", .exit_time = 1.0f}}}}});
}

eng::GameObject* BuildHero(eng::Engine& e, SpiralManager& manager) {
  eng::GameObject* body = e.CreateObject("SpiralHero");
  // In front of the axis, on the side towards the camera, where PathPoint brings the pieces. The
  // animation drives only y, so x and z stay as set here.
  body->SetLocalPosition({0, kRide, -kPath});
  body->SetLocalScale(SpiralManager::kCharacterScale);
  auto* rigid = body->Add<eng::RigidBody3D>();
  // The animation moves the body, so neither forces nor gravity may.
  rigid->is_kinematic = true;
  rigid->use_gravity = false;
  auto* shape = body->Add<eng::SphereCollider3D>();
  // Divided by the object's scale, so the radius is 0.45 in world units; the picture below is
  // sized the same way.
  shape->radius = 0.45f / SpiralManager::kCharacterScale;
  body->Add<SpiralPlayer>();
  eng::GameObject* look = Part(*body, "SpiralHeroLook", {0, 0.1f, 0});
  Picture(*look, "pet.svg", 1.45f / SpiralManager::kCharacterScale)->sorting_order = 4;
  auto* animator = body->Add<eng::Animator>();
  animator->SetController(HeroMachine());
  // The manager reaches the body through this animator, so it has to sit on the object that
  // carries the colliders.
  manager.MainChar = animator;
  return body;
}

// --- the screen ----------------------------------------------------------------------------------------

void BuildScreen(eng::Engine& e, SpiralManager& manager) {
  eng::GameObject* canvas = content::Canvas(e, "SpiralCanvas", 10);
  eng::GameObject* tap = content::Group(e, "SpiralTap", canvas);
  tap->Add<eng::UIRect>()->size = {eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight};
  tap->Add<eng::TouchZone>()->size = {eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight};
  minigames::BuildStartScreen(e, canvas, manager,
                              {.prefix = "Spiral",
                               .icon = "minigames/spiral/icon.svg",
                               .dim = Color::Hex(0x5A2E4A, 0.45f),
                               .title = "Spiral Cake",
                               .rules = "Tap to start the cake turning, then tap to jump. Hop over the spiky "
                                        "sweets and grab the berries!",
                               .hint = "Tap to jump over the spiky sweets!",
                               .hint_font_size = 54});
  // Low on the screen: the character stands at the top of the cake, above it.
  if (eng::GameObject* hint = manager.Tutorial.get()) hint->SetLocalPosition({0, -560, 0});
}

}  // namespace

// The tower, the character and the sets have to be in place before the manager's first frame, when
// its Restart uses them.
void BuildScene(eng::Engine& e) {
  eng::GameObject* manager_object = e.CreateObject("SpiralManager");
  auto* manager = manager_object->Add<SpiralManager>();
  manager_object->Add<eng::AudioSource>();
  minigames::AddGameMusic(e, *e.CreateObject("MiniGameMusic", manager_object));
  manager->ListOfSounds.push_back(nullptr);  // sound 0 is not used
  // The order gives the numbers kSoundJump, kSoundLost and kSoundTreat, 1 to 3, after the empty
  // entry 0.
  for (const char* clip : {"swing_boing", "pet_ouch_1", "ui_coin"})
    manager->ListOfSounds.push_back(e.Audio().LoadClip(std::string("sounds/") + clip + ".wav"));
  manager->MiniGamePanels = minigames::MiniGamePanels();
  manager->HowMuchCoins = 30;
  manager->CollectPoints = 2;
  manager->HintHoldsTime = true;
  // The order must match kParticleTaken, 0, and kParticleLost, 1.
  manager->Particle = {Burst("TreatSparkle", Color::Hex(0xFFE27A), 14, 1, false),
                       Burst("LostPuff", Color::Hex(0xFFD6E2), 28, 1.8f, true)};

  e.CreateObject("SpiralPhysics")->Add<eng::PhysicsWorld3D>()->gravity = {0, 0, 0};
  eng::GameObject* camera = e.CreateObject("SpiralCamera");
  camera->SetLocalPosition({0, 4, -22});
  camera->SetLocalEuler({17, 0, 0});
  auto* cam = camera->Add<eng::Camera>();
  cam->orthographic = true;
  cam->ortho_half_height = 8;
  cam->background = Color::Hex(0xFBD9E4);

  // Made without a parent: GoTo treats the tower's world height and its local height as the same
  // value.
  manager->CaseFor = e.CreateObject("SpiralTower");
  BuildSets(*manager);
  BuildHero(e, *manager);
  BuildScreen(e, *manager);
}

}  // namespace spiral
