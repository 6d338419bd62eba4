// What a scene editor would hold for the rope swing: the object tree, the editor values, the templates.
// The swing's units: the view is 1280 units tall; objects stand hundreds of units apart.
#include "minigames/stickman/stickman_scene.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/input/touch_zone.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/distance_joint_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/frame/frame_panels.h"
#include "minigames/stickman/anchor_system.h"
#include "minigames/stickman/camera_movement.h"
#include "minigames/stickman/player.h"
#include "minigames/stickman/sky_scroll.h"
#include "minigames/stickman/stickman_manager.h"
#include "widgets/widgets.h"

namespace stickman {

namespace {

using Manager = StickmanManager;

constexpr const char* kArt = "art/minigames/stickman/";
constexpr float kViewHalfHeight = 640;
// The camera is only told its half height, so the half width comes from the canvas's aspect ratio.
// The float 640 is multiplied first, which keeps the division in floating point.
constexpr float kViewHalfWidth = kViewHalfHeight * eng::Renderer::kCanvasWidth / eng::Renderer::kCanvasHeight;
constexpr float kGravity = -1300;                 // units/s²
constexpr eng::Vec3 kStartAnchor{260, 450, 0};    // the first anchor of a run, ahead of the player
// From here the start anchor is 260 across and 300 up, so a taut rope is about 397 long. On it the
// player's centre passes no lower than y 53, far above the ground pieces.
constexpr eng::Vec3 kPlayerStart{0, 150, 0};      // held out to its side: the first press swings
constexpr float kAnchorRows[] = {175, 225, 275};  // anchors hang at twice these: 350 to 550
constexpr float kCoinRows[] = {-180, 60, 280};
constexpr float kGroundY = -470;
constexpr float kPlayerRadius = 34, kPlayerMass = 0.002f;  // kg: a bounce's push reads as a leap
// The floor's box is 200 tall and hangs from the camera, so it covers 700 to 900 below the view's
// centre. A player of radius 34 meets its top with the centre 666 down, already past the view's
// edge at 640.
constexpr float kLostFloorY = -800;                        // under the view, all along the course
constexpr int kCanvasOrder = 10;
// Higher orders draw on top: the rope passes behind anchors and player, and a burst covers them
// all.
constexpr int kOrderSky = -20, kOrderClouds = -19, kOrderRope = -1, kOrderWorld = 0, kOrderPlayer = 2,
              kOrderEffects = 5;

eng::Sprite Art(eng::Engine& e, const std::string& name) {
  return e.Render().LoadSprite(std::string(kArt) + name + ".svg");
}

eng::SpriteRenderer* WorldPicture(eng::GameObject& o, const eng::Sprite& sprite, eng::Vec2 size, int order) {
  auto* r = o.Add<eng::SpriteRenderer>();
  r->sprite = sprite;
  r->size = size;
  r->sorting_order = order;
  return r;
}

// A static anchor the rope hangs from; its small trigger meets the "des" strip.
eng::Template AnchorTemplate(const eng::Sprite& look) {
  // Captured by value: the template outlives this call, while the sprite handed in is a temporary
  // of BuildScene. A reference would dangle by the first spawn.
  return {"Anchor", [=](eng::GameObject& o) {
            WorldPicture(o, look, {64, 64}, kOrderWorld);
            o.Add<eng::RigidBody2D>()->body_type = eng::BodyType2D::Static;
            auto* shape = o.Add<eng::CircleCollider2D>();
            shape->radius = 24;
            shape->is_trigger = true;
            auto* rope = o.Add<eng::DistanceJoint2D>();
            rope->max_distance_only = true;  // a rope: it slackens, never stretches
            // Joint and line both start disabled, so a fresh anchor holds nobody and draws no rope
            // until they are turned on.
            rope->SetEnabled(false);
            auto* line = o.Add<eng::LineRenderer>();
            line->world_space = true;
            line->width = 7;
            line->color = eng::Color::Hex(0x8A5A3C);
            line->sorting_order = kOrderRope;
            line->SetEnabled(false);
            o.Add<AnchorComponent>();
          }};
}

// A ground piece: a springy pad in the middle ("bounce") with a row of spikes at its far end ("gameOver").
eng::Template GroundTemplate(const eng::Sprite& pad, const eng::Sprite& spikes) {
  // From the piece's origin the pad's picture runs from -190 to 190 and the spikes' from 200 to
  // 400. The colliders are narrower, -180 to 180 and 210 to 390, which leaves 30 units between
  // them that touch nothing.
  return {"GroundPiece", [=](eng::GameObject& root) {
            eng::Engine& e = root.GetEngine();
            eng::GameObject* spring = e.CreateObject("BouncePad", &root);
            spring->SetTag("bounce");
            WorldPicture(*spring, pad, {380, 90}, kOrderWorld);
            auto* top = spring->Add<eng::BoxCollider2D>();
            top->size = {360, 50};
            top->offset = {0, 5};
            eng::GameObject* hazard = e.CreateObject("Spikes", &root);
            hazard->SetTag("gameOver");
            hazard->SetLocalPosition({300, -10, 0});
            WorldPicture(*hazard, spikes, {200, 80}, kOrderWorld);
            hazard->Add<eng::BoxCollider2D>()->size = {180, 50};
          }};
}

eng::Template CoinTemplate(const eng::Sprite& look) {
  return {"Coin", [=](eng::GameObject& o) {
            WorldPicture(o, look, {80, 80}, kOrderWorld);
            auto* shape = o.Add<eng::CircleCollider2D>();
            // A little more than the picture's half width of 40: with the player's 34, a coin is
            // caught once the centres are within 78 units. Being a trigger, it does not deflect
            // the flight.
            shape->radius = 44;
            shape->is_trigger = true;
            // The component has two uses. A coin sets this flag; the camera's copy in BuildScene
            // leaves it alone and gets a Target instead.
            o.Add<CameraMovement>()->triggerCoin = true;
          }};
}

eng::Template LostEffect(const eng::Sprite& star) {
  return {"LostEffect", [=](eng::GameObject& root) {
            auto* p = root.Add<eng::ParticleSystem>();
            p->sprite = star;
            p->burst = 30;
            p->duration = 0.6f;
            p->lifetime = {0.4f, 0.9f};
            p->speed = {200, 600};
            // Pulls the stars back down: one shot straight up at 600 climbs for 600 / 900 = 0.67
            // s, about 200 units, and is falling again if it lives the full 0.9 s.
            p->gravity = {0, -900, 0};
            p->start_size = {18, 36};
            p->end_size = 0.2f;
            p->start_color = eng::Color::Hex(0xFF7A5C);
            p->end_color = eng::Color::Hex(0xFFD36A, 0);
            p->sorting_order = kOrderEffects;
          }};
}

// The position is local to the parent, so a box given the camera travels with the view. A trigger
// reports touches without pushing what enters it.
eng::GameObject* Trigger(eng::Engine& e, const char* name, const char* tag, eng::GameObject* parent,
                         eng::Vec3 at, eng::Vec2 size) {
  eng::GameObject* o = e.CreateObject(name, parent);
  o->SetTag(tag);
  o->SetLocalPosition(at);
  auto* box = o->Add<eng::BoxCollider2D>();
  box->size = size;
  box->is_trigger = true;
  return o;
}

// Sky, clouds, lost floor, sweeper and press area all hang from the eye, so moving that one object
// carries them along. The follower is not added yet because it needs the player, which is built
// afterwards.
eng::GameObject* CameraAndSky(eng::Engine& e, Manager& m) {
  eng::GameObject* eye = e.CreateObject("SwingCamera");
  eye->SetPosition({CameraMovement::kLead, 0, CameraMovement::kDepth});
  auto* camera = eye->Add<eng::Camera>();
  camera->orthographic = true;
  camera->ortho_half_height = kViewHalfHeight;
  camera->background = eng::Color::Hex(0x9ED8F5);
  m.Camera = eye;

  eng::GameObject* sky = e.CreateObject("Sky", eye);
  sky->SetLocalPosition({0, 0, 800});
  WorldPicture(*sky, Art(e, "sky"), {2 * kViewHalfWidth, 2 * kViewHalfHeight}, kOrderSky);
  // Two tiles of clouds side by side, scrolling slower than the world.
  eng::GameObject* clouds = e.CreateObject("Clouds", eye);
  clouds->SetLocalPosition({0, 0, 700});
  auto* scroll = clouds->Add<SkyScroll>();
  scroll->Camera = eye;
  // Must stay equal to the spacing of the tiles below. Two view-wide tiles cover the view for any
  // shift of up to one tile: moved left by 0.3 of the width, the first still shows 0.7 and the
  // second fills the rest.
  scroll->tile = 2 * kViewHalfWidth;
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* tile = e.CreateObject("CloudTile", clouds);
    tile->SetLocalPosition({2 * kViewHalfWidth * static_cast<float>(i), 0, 0});
    WorldPicture(*tile, Art(e, "clouds"), {2 * kViewHalfWidth, 2 * kViewHalfHeight}, kOrderClouds);
  }
  // What follows the camera: the fall that ends the run, under the whole view, and the strip behind it
  // that takes the anchors left behind away.
  Trigger(e, "LostFloor", "gameOver", eye, {0, kLostFloorY, -CameraMovement::kDepth}, {8000, 200});
  // Minus kDepth cancels the eye's own z and brings the strip to z 0, where the anchors are. At
  // 6000 tall it reaches 3000 above and below the view's centre, well past the highest anchors at
  // 550.
  Trigger(e, "AnchorSweeper", "des", eye, {-Manager::kRemoveBehind, 0, -CameraMovement::kDepth}, {40, 6000});
  // The press area: a finger anywhere on the view swings.
  auto* area = e.CreateObject("SwingArea", eye)->Add<eng::TouchZone>();
  area->size = {2 * kViewHalfWidth, 2 * kViewHalfHeight};
  area->Object().SetLocalPosition({0, 0, -CameraMovement::kDepth});
  return eye;
}

Player& ThePlayer(eng::Engine& e) {
  eng::GameObject* o = e.CreateObject("Player");
  o->SetTag("Player");
  o->SetLocalPosition(kPlayerStart);
  auto* body = o->Add<eng::RigidBody2D>();
  body->mass = kPlayerMass;
  body->freeze_rotation = true;  // the figure stays upright
  // Continuous detection checks the path between two physics steps, so a fast fall does not skip
  // through the 50-unit-tall boxes of pad and spikes.
  body->continuous = true;
  // Smaller than the 110 by 130 picture, so the figure's outer parts can overlap a spike without a
  // hit.
  o->Add<eng::CircleCollider2D>()->radius = kPlayerRadius;
  auto* p = o->Add<Player>();
  p->HangingPose = Art(e, "figure_hang");
  p->FlyingPose = Art(e, "figure_fly");
  // The picture sits on a child, apart from the body and collider. Player receives its renderer as
  // Look, along with both poses, and starts with the hanging one.
  p->Look = WorldPicture(*e.CreateObject("Figure", o), p->HangingPose, {110, 130}, kOrderPlayer);
  return *p;
}

void Rows(eng::Engine& e, Manager& m) {
  // The 3 is the length of both row arrays: a longer array would have its tail ignored, a shorter
  // one would be read past its end.
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* row = e.CreateObject("AnchorRow" + std::to_string(i));
    row->SetLocalPosition({0, kAnchorRows[i], 0});
    // Both lists are filled in array order, so index i is row i, lowest first.
    m.AnchorPositions.push_back(row);
    eng::GameObject* coins = e.CreateObject("CoinRow" + std::to_string(i));
    coins->SetLocalPosition({0, kCoinRows[i], 0});
    m.CoinInstaPos.push_back(coins);
  }
  eng::GameObject* start = e.CreateObject("StartAnchor");
  start->SetLocalPosition(kStartAnchor);
  m.StartPosAnchor = start;
  eng::GameObject* ground = e.CreateObject("Ground");
  // A piece placed at this height has the top of its pad's collider at -440 (5 + 25 above the
  // origin), which the player touches with its centre at -406.
  ground->SetLocalPosition({0, kGroundY, 0});
  m.GroundPos = ground;
}

void Sounds(eng::Engine& e, Manager& m) {
  eng::GameObject* o = e.CreateObject("SwingSounds");
  minigames::AddGameMusic(e, *o);
  // Separate sources let effects overlap instead of sharing a single player.
  for (int i = 0; i < 3; ++i) {
    auto* source = e.CreateObject("Effect" + std::to_string(i), o)->Add<eng::AudioSource>();
    source->output = &e.Audio().Group("Effects");
    m.Sources.push_back(source);
  }
  // Without the library the sound slots stay as they are. Clips go to slots by position, so their
  // order in the library matters; the loop stops at the shorter list.
  if (auto library = e.Audio().Library("StickmanSounds"))
    for (size_t i = 0; i < m.ListOfSounds.size() && i < library->clips.size(); ++i)
      m.ListOfSounds[i] = library->clips[i];
}

// The score along the top, left of the frame's pause button.
void Hud(eng::Engine& e, eng::GameObject* canvas, Manager& m) {
  m.CollectText = minigames::BoardScorePill(e, canvas, -330);
}

void StartScreen(eng::Engine& e, eng::GameObject* canvas, Manager& m) {
  // Both callbacks hold this reference instead of the bare pointer and check it, so a tap that
  // arrives after the manager is gone does nothing.
  eng::Ref<Manager> ref(&m);
  m.Splash = minigames::BoardStartScreen(
      e, canvas,
      {.name = "SwingSplash",
       .title = "Rope Swing",
       .picture = "minigames/stickman/icon.svg",
       .rules = "Hold to swing from the nearest rope, let go to fly. Bounce on the springs, catch the coins "
                "and keep off the spikes!"},
      [ref] {
        if (Manager* g = ref.get()) g->EDSplash(false);
      },
      [ref] {
        if (Manager* g = ref.get()) g->Close();
      });
}

void Hint(eng::Engine& e, eng::GameObject* canvas, Manager& m) {
  eng::GameObject* hint = content::Group(e, "SwingHint", canvas, {0, -250});
  content::Picture(e, "HintFinger", hint, "ui/finger_hint.svg", {-300, 0});
  content::Label(e, "HintText", hint, "Hold to swing, let go to fly!", {80, 0}, {640, 140},
                 {.font_size = 46, .outline = 5});
  m.Tutorial = hint;
  hint->SetActive(false);
}

}  // namespace

// The manager comes before the helpers because they write into its fields. The camera's follower
// is added only once both the eye and the player exist, since the player is its Target.
void BuildScene(eng::Engine& e) {
  auto* world = e.CreateObject("SwingPhysics")->Add<eng::PhysicsWorld2D>();
  world->units_per_metre = Manager::kUnitsPerMetre;
  world->gravity = {0, kGravity};
  auto* m = e.CreateObject("StickmanManager")->Add<Manager>();
  Sounds(e, *m);
  eng::GameObject* eye = CameraAndSky(e, *m);
  Player& player = ThePlayer(e);
  m->ThePlayer = &player;
  eye->Add<CameraMovement>()->Target = &player.Object();
  Rows(e, *m);
  // The sprites are loaded once here and captured by the templates, so each spawn reuses them.
  m->Anchor = AnchorTemplate(Art(e, "anchor"));
  m->Ground = GroundTemplate(Art(e, "pad"), Art(e, "spikes"));
  m->Coin = CoinTemplate(e.Render().LoadSprite("art/ui/coin.svg"));
  m->Particle[0] = LostEffect(e.Render().LoadSprite("art/props/sparkle.svg"));
  m->HowMuchCoins = 30;
  m->CollectPoints = 5;
  m->MiniGamePanels = minigames::MiniGamePanels();

  eng::GameObject* canvas = content::Canvas(e, "SwingCanvas", kCanvasOrder);
  Hud(e, canvas, *m);
  StartScreen(e, canvas, *m);
  Hint(e, canvas, *m);
}

}  // namespace stickman
