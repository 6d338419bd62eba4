/*
 * Builds the slingshot climb in code. BuildScene sets the manager up, then hangs frog, camera,
 * spikes, walls and anchors under one world root scaled by kUnitsToMetres, so positions and
 * colliders are written in the game's units while gravity, the lens and particle speeds are in
 * metres. The frog is built before the camera, which follows manager.Player. Stones, coins and
 * bursts are templates whose functions run when the manager spawns them. Camera height is the
 * shared thread: hazard, border and walls are empty roots that the manager moves to it, with their
 * parts at fixed offsets.
 */
#include "minigames/flip_the_frog/flip_the_frog_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/input/touch_zone.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/physics/rigid_body_3d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/solid_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_rect.h"
#include "minigames/flip_the_frog/camera_follow.h"
#include "minigames/flip_the_frog/coin_trigger.h"
#include "minigames/flip_the_frog/flip_the_frog_manager.h"
#include "minigames/flip_the_frog/player_move.h"
#include "minigames/frame/frame_panels.h"
#include "minigames/frame/start_screen.h"
#include "widgets/widgets.h"

namespace flip {

namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr float kViewHalfHeight = 1300;     // the game's units from the view's centre to its top
// 1300 * 9 / 16 = 731.25, rounded up.
constexpr float kViewHalfWidth = 732;       // at 9:16
// The view reaches 1300 either way from 600, so from -700 to 1900, with the frog at 85. The depth
// equals CameraFollow::kDepth, the one the camera is steered to as it rises.
constexpr Vec3 kCameraStart{0, 600, -150};  // the frog sits in the lower part of the view
constexpr float kLookTilt = -18;            // degrees the stones' looks lean to show their tops
constexpr float kFrogRadius = 55;
constexpr float kGravity = 9;  // m/s²: a full pull climbs 18 m (1800 units), a pull of 190 one step
// A staircase: a stone stands at twice its anchor's height plus the rows' offset, so the three anchors
// put steps 700 apart at every height.
const Vec3 kAnchors[] = {{-450, -350, 0}, {0, 0, 0}, {450, 350, 0}};
// At y 0 a coin's anchor adds nothing to the height, so a coin stands exactly at the manager's
// CoinyAxis.
const Vec3 kCoinAnchors[] = {{-300, 0, 0}, {300, 0, 0}};

// --- the world, the game's units ---------------------------------------------------------------------

eng::SolidRenderer* Solid(eng::GameObject& o, eng::Solid kind, Vec3 size, Color color) {
  return content::InkedSolid(o, kind, size, color, 6);
}

eng::SpriteRenderer* Sprite(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                            const std::string& art, Vec2 size, Vec3 at = {}) {
  eng::GameObject* o = e.CreateObject(name, parent);
  o->SetLocalPosition(at);
  auto* sprite = o->Add<eng::SpriteRenderer>();
  sprite->sprite = e.Render().LoadSprite("art/" + art);
  sprite->size = size;
  return sprite;
}

// A stepping place: its look, and a solid box as wide as it to land on.
eng::Template StoneTemplate(const char* name, eng::Solid kind, Vec3 size, Color color) {
  return {name, [=](eng::GameObject& root) {
            root.SetTag("obstacle");
            eng::GameObject* look = root.GetEngine().CreateObject("Look", &root);
            // Only the look leans; the box goes on the untilted root, so the frog lands on a level
            // top.
            look->SetLocalEuler({kLookTilt, 0, 0});
            Solid(*look, kind, size, color);
            root.Add<eng::BoxCollider3D>()->size = size;
          }};
}

eng::Template CoinTemplate() {
  return {"Coin", [](eng::GameObject& root) {
            eng::Engine& e = root.GetEngine();
            Sprite(e, "CoinFace", &root, "ui/coin.svg", {120, 120}, {0, 0, -40})->sorting_order = 1;
            auto* zone = root.Add<eng::SphereCollider3D>();
            // Half the 120 wide drawing, so the zone is as large as the coin; being a trigger, it
            // lets the frog pass through instead of bouncing it.
            zone->radius = 60;
            zone->is_trigger = true;
            root.Add<CoinTrigger>()->CoinOrBorder = true;
          }};
}

eng::Template Burst(const char* name, Color color, int count, const std::string& art) {
  return {name, [=](eng::GameObject& root) {
            auto* p = root.Add<eng::ParticleSystem>();
            p->sprite = root.GetEngine().Render().LoadSprite("art/" + art);
            p->burst = count;
            p->duration = 0.8f;
            // Particles live 0.8 s at most, so with a duration of 0.8 s the burst is over before
            // CreateParticle removes it after 2 s.
            p->lifetime = {0.4f, 0.8f};
            p->speed = {2, 5};  // metres a second
            p->gravity = {0, -6, 0};
            p->start_size = {0.35f, 0.6f};
            p->end_size = 0.3f;
            p->start_color = color;
            p->end_color = color.WithAlpha(0);
            p->sorting_order = 5;
          }};
}

// The spikes along the bottom of the view: plainly a place not to fall to.
void BuildHazard(eng::Engine& e, eng::GameObject& world, FlipTheFrogManager& manager) {
  // The root stays at the world's origin because RideWithCamera overwrites its y with the
  // camera's; the offset down to the view's edge belongs on the child.
  eng::GameObject* hazard = e.CreateObject("Hazard", &world);
  eng::GameObject* spikes = e.CreateObject("Spikes", hazard);
  spikes->SetTag("gameOver");
  spikes->SetLocalPosition({0, -kViewHalfHeight + 60, 0});
  auto* box = spikes->Add<eng::BoxCollider3D>();
  // The box spans -120 to 20 around the spikes' origin while the teeth reach up to 70, so the frog
  // dips 50 into the tips before it touches the box.
  box->size = {4000, 140, 400};
  box->center = {0, -50, 0};
  constexpr int kTeeth = 14;
  constexpr float kToothWidth = 2 * kViewHalfWidth / kTeeth;
  for (int i = 0; i < kTeeth; ++i) {
    eng::GameObject* tooth = e.CreateObject("Spike", spikes);
    // Teeth of 1464 / 14, about 104.6, sit side by side: the first centre is at -679.7 and the
    // last at 679.7, filling the view from edge to edge.
    tooth->SetLocalPosition({-kViewHalfWidth + (i + 0.5f) * kToothWidth, 0, -60});
    auto* shape = tooth->Add<eng::ShapeRenderer>();
    shape->shape = eng::Shape::Polygon;
    shape->points = {{-kToothWidth / 2, -40}, {0, 70}, {kToothWidth / 2, -40}};
    shape->color = Color::Hex(0xE2574C);
    shape->outline = 6;
    shape->outline_color = content::kInk;
    shape->sorting_order = 3;
  }
  eng::GameObject* base = e.CreateObject("SpikeBase", spikes);
  // The base spans -205 to -35, and with a higher sorting order it covers the teeth's lower edge
  // at -40.
  base->SetLocalPosition({0, -120, -60});
  auto* rock = base->Add<eng::ShapeRenderer>();
  rock->size = {2 * kViewHalfWidth + 40, 170};
  rock->color = Color::Hex(0x6B4C7A);
  rock->outline = 6;
  rock->outline_color = content::kInk;
  rock->sorting_order = 4;
  manager.Hazard = hazard;

  // Below the spikes, out of sight: what falls there is gone.
  eng::GameObject* border = e.CreateObject("Border", &world);
  eng::GameObject* zone = e.CreateObject("BorderZone", border);
  // The zone's top lies at -1550, 250 under the view's edge, so a stone has left the picture
  // before it is removed.
  zone->SetLocalPosition({0, -kViewHalfHeight - 400, 0});
  auto* sense = zone->Add<eng::BoxCollider3D>();
  sense->size = {4000, 300, 600};
  sense->is_trigger = true;
  zone->Add<CoinTrigger>()->CoinOrBorder = false;
  manager.Border = border;

  eng::GameObject* walls = e.CreateObject("Walls", &world);
  for (float side : {-1.0f, 1.0f}) {
    eng::GameObject* wall = e.CreateObject(side < 0 ? "WallLeft" : "WallRight", walls);
    wall->SetTag("wall");
    wall->SetLocalPosition({side * (kViewHalfWidth - 20), 0, 0});  // the frog bounces off in sight
    // Centred at 712 and 120 thick, each wall has its inner face at 652, 80 inside the view's
    // edge. Its 6000 of height reaches past the view above and below, and it rides along as the
    // camera climbs.
    wall->Add<eng::BoxCollider3D>()->size = {120, 6000, 600};
  }
  manager.Walls = walls;
}

void BuildFrog(eng::Engine& e, eng::GameObject& world, FlipTheFrogManager& manager) {
  eng::GameObject* frog = e.CreateObject("Frog", &world);
  frog->SetTag("Player");
  // Half of a 60 thick stone plus the radius: the frog sits at 85, touching the top of such a
  // stone on the middle anchor at y 0.
  frog->SetLocalPosition({0, 30 + kFrogRadius, 0});
  auto* body = frog->Add<eng::RigidBody3D>();
  body->is_kinematic = true;
  // Without this a glancing hit on a stone or wall would set the sphere, and the drawings under
  // it, rolling.
  body->freeze_rotation_x = body->freeze_rotation_y = body->freeze_rotation_z = true;
  frog->Add<eng::SphereCollider3D>()->radius = kFrogRadius;
  auto* move = frog->Add<PlayerMOve>();
  constexpr Vec2 kLook{220, 197};
  constexpr Vec3 kLookAt{0, 20, -40};  // the drawing's feet on the stone, in front of it
  move->Sitting =
      &Sprite(e, "FrogSit", frog, "minigames/flip_the_frog/frog_sit.svg", kLook, kLookAt)->Object();
  move->Flying =
      &Sprite(e, "FrogFly", frog, "minigames/flip_the_frog/frog_fly.svg", kLook, kLookAt)->Object();
  move->Falling =
      &Sprite(e, "FrogFall", frog, "minigames/flip_the_frog/frog_fall.svg", kLook, kLookAt)->Object();
  for (const eng::ObjectRef* look : {&move->Flying, &move->Falling}) look->get()->SetActive(false);
  // The three looks are the only children so far. The loop has to stay ahead of the aim, which has
  // no SpriteRenderer for Get to find.
  for (eng::GameObject* look : frog->Children()) look->Get<eng::SpriteRenderer>()->sorting_order = 2;
  eng::SpriteRenderer* smile =
      Sprite(e, "FrogSmile", frog, "minigames/flip_the_frog/frog_smile.svg", {120, 60}, {0, 150, -45});
  smile->sorting_order = 3;
  smile->Object().SetActive(false);
  manager.Smile = &smile->Object();

  eng::GameObject* aim = e.CreateObject("FrogAim", frog);
  aim->SetLocalPosition({0, 0, -50});
  auto* line = aim->Add<eng::LineRenderer>();
  line->width = 22;
  line->color = Color::Hex(0xF08A3C, 0.9f);
  line->sorting_order = 4;
  aim->SetActive(false);
  move->Aim = line;
  manager.Player = frog;
}

void BuildCamera(eng::Engine& e, eng::GameObject& world, FlipTheFrogManager& manager) {
  eng::GameObject* camera = e.CreateObject("FrogCamera", &world);
  camera->SetLocalPosition(kCameraStart);
  auto* cam = camera->Add<eng::Camera>();
  cam->orthographic = true;
  // The lens takes metres and is not scaled by the world root: 1300 * 0.01 = 13.
  cam->ortho_half_height = kViewHalfHeight * kUnitsToMetres;
  cam->background = Color::Hex(0x9ED8E8);
  camera->Add<CameraFollow>()->Player = manager.Player;
  // The backgrounds hang behind everything, square to the camera, and rise with it.
  for (const char* art : {"pond", "night"}) {
    // Drawn 20 larger than the view in each direction so that no edge shows. Their order in BG is
    // what WhichBgs draws from: 0 pond, 1 night; both start active until it picks one.
    eng::SpriteRenderer* bg = Sprite(e, std::string("Background_") + art, camera,
                                     std::string("minigames/flip_the_frog/bg_") + art + ".svg",
                                     {2 * kViewHalfWidth + 20, 2 * kViewHalfHeight + 20}, {0, 0, 3000});
    bg->sorting_order = -10;
    manager.BG.push_back(&bg->Object());
  }
}

void BuildScreen(eng::Engine& e, FlipTheFrogManager& manager) {
  eng::GameObject* canvas = content::Canvas(e, "FrogCanvas", 10);
  // The playfield a finger uses: the whole screen below the frame's controls.
  eng::GameObject* zone = content::Group(e, "FlingZone", canvas);
  zone->Add<eng::UIRect>()->size = {eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight};
  zone->Add<eng::TouchZone>()->size = {eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight};
  minigames::BuildStartScreen(
      e, canvas, manager,
      {.prefix = "Frog",
       .icon = "minigames/flip_the_frog/icon.svg",
       .dim = Color::Hex(0x1B3A30, 0.45f),
       .title = "Flip the Frog",
       .rules =
           "Press, pull back and let go: the frog jumps the other way. Climb the stones, catch the coins, "
           "keep off the spikes!",
       .hint = "Pull down and let go to jump!"});
}

}  // namespace

void BuildScene(eng::Engine& e) {
  eng::GameObject* manager_object = e.CreateObject("FrogManager");
  auto* manager = manager_object->Add<FlipTheFrogManager>();
  manager_object->Add<eng::AudioSource>();
  minigames::AddGameMusic(e, *e.CreateObject("MiniGameMusic", manager_object));
  // The order is the index: kSoundFling 0, kSoundBump 1, kSoundCoin 2.
  for (const char* clip : {"ui_whoosh", "ui_pop", "ui_coin"})
    manager->ListOfSounds.push_back(e.Audio().LoadClip(std::string("sounds/") + clip + ".wav"));
  manager->MiniGamePanels = minigames::MiniGamePanels();
  manager->HowMuchCoins = 30;
  manager->CollectPoints = 5;
  manager->HintHoldsTime = true;

  e.CreateObject("FrogPhysics")->Add<eng::PhysicsWorld3D>()->gravity = {0, -kGravity, 0};
  eng::GameObject* world = e.CreateObject("FrogWorld");
  // Set on the root alone; everything parented to it below inherits the scale, so a stone step of
  // 1400 is 14 m to the physics.
  world->SetLocalScale(kUnitsToMetres);

  BuildFrog(e, *world, *manager);
  BuildCamera(e, *world, *manager);
  BuildHazard(e, *world, *manager);
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* anchor = e.CreateObject("StoneAnchor" + std::to_string(i), world);
    anchor->SetLocalPosition(kAnchors[i]);
    manager->InstaPos.push_back(anchor);
  }
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* anchor = e.CreateObject("CoinAnchor" + std::to_string(i), world);
    anchor->SetLocalPosition(kCoinAnchors[i]);
    manager->InstaCoinPos.push_back(anchor);
  }
  manager->Stone = {
      StoneTemplate("Stone", eng::Solid::Platform, {300, 60, 180}, Color::Hex(0xA9B4BF)),
      StoneTemplate("LilyPad", eng::Solid::Cylinder, {280, 36, 200}, Color::Hex(0x72C24E)),
      StoneTemplate("Log", eng::Solid::Box, {340, 64, 140}, Color::Hex(0xB07842)),
  };
  manager->Coin = CoinTemplate();
  // Index 0 is the one CoinTrigger asks for when a coin is taken.
  manager->Particles = {Burst("CoinSparkle", Color::Hex(0xFFE27A), 16, "ui/sparkle_small.svg"),
                        Burst("FrogPuff", Color::Hex(0x7BCB55), 24, "ui/sparkle_small.svg")};
  BuildScreen(e, *manager);
}

}  // namespace flip
