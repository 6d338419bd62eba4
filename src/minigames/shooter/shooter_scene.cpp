// What a scene editor would hold for the drop-and-merge game: the object tree, the editor values, the
// templates.
#include "minigames/shooter/shooter_scene.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/input/touch_zone.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/frame/frame_panels.h"
#include "minigames/frame/mini_game_sound.h"
#include "minigames/shooter/shooter_drag.h"
#include "minigames/shooter/shooter_manager.h"
#include "widgets/widgets.h"

namespace shooter {

namespace {

using Manager = ShooterManager;

// Art takes its names without folder or ending: "star" becomes "art/minigames/shooter/star.svg".
constexpr const char* kArt = "art/minigames/shooter/";
// World units: the balls' radii by size, the container's inner walls and floor (clear of a banner
// along the bottom), the dropper over it and the camera over all.
constexpr float kRadius[Manager::kSizes] = {0.17f, 0.21f, 0.26f, 0.32f, 0.39f, 0.47f, 0.56f, 0.67f, 0.8f};
constexpr uint32_t kBallHex[Manager::kSizes] = {0xE0607F, 0xE8902F, 0xE2B92C, 0x5DAE62, 0x3FA7A9,
                                                0x4F88D4, 0x8A5CC8, 0xE0503F, 0xF0A21E};
// The room between the walls is 3.5 wide, and a ball of the top size is 1.6 across. The wall
// thickness is added outside these values, so changing kWall leaves the playing space as it is.
constexpr float kInnerHalfWidth = 1.75f, kFloorTop = -2.6f, kWall = 0.2f;
constexpr float kDropperY = 3.0f;
// The view reaches from 0.25 - 3.75 = -3.5 up to 4.0, which keeps both the floor at -2.6 and the
// dropper at 3.0 in sight.
constexpr float kCameraY = 0.25f, kViewHalfHeight = 3.75f;
constexpr float kWallHeight = 40;  // far above the view: however high the pile, every ball stays inside
constexpr int kCanvasOrder = 10;   // below the frame's panels
// Higher orders are drawn in front: the guide line passes behind the balls, and the funnel covers
// the top of a ball that hangs in it.
constexpr int kOrderBack = -10, kOrderGuide = -2, kOrderBalls = 0, kOrderDropper = 2, kOrderEffects = 5;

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

// A ball of size k: its picture fills its circle collider; a dynamic body with its collider on.
eng::Template Ball(const eng::Sprite& look, int k) {
  // The builder runs when a ball is spawned, long after this function has returned, so it holds
  // its own copies of the sprite and k.
  return {"Ball" + std::to_string(k), [=](eng::GameObject& o) {
            const float r = kRadius[k];
            o.SetTag("Finish");
            WorldPicture(*o.GetEngine().CreateObject("Look", &o), look, {2 * r, 2 * r}, kOrderBalls);
            auto* shape = o.Add<eng::CircleCollider2D>();
            shape->radius = r;
            shape->friction = 0.3f;
            shape->bounciness = 0.1f;
            auto* body = o.Add<eng::RigidBody2D>();
            body->linear_damping = 0.2f;
            body->angular_damping = 0.5f;
            // The size comes from the same k as the radius and the name, so a ball's behaviour
            // cannot drift apart from its looks.
            o.Add<ShooterBall>()->What = k;
          }};
}

// A one-off shower of stars that fall and fade out. Everything is captured by value because the
// builder runs at a later spawn.
eng::Template Burst(const std::string& name, const eng::Sprite& star, eng::Color color, int count,
                    float speed, eng::Vec2 size) {
  return {name, [=](eng::GameObject& root) {
            auto* p = root.Add<eng::ParticleSystem>();
            p->sprite = star;
            p->burst = count;
            p->duration = 0.6f;
            p->lifetime = {0.4f, 0.9f};
            // The slowest stars get 40 percent of the top speed, which spreads the burst out
            // instead of forming a ring: a speed of 3 gives 1.2 to 3, a speed of 6 gives 2.4 to 6.
            p->speed = {speed * 0.4f, speed};
            p->gravity = {0, -4, 0};
            p->start_size = size;
            p->end_size = 0.2f;
            p->start_color = color;
            p->end_color = color.WithAlpha(0);
            p->sorting_order = kOrderEffects;
          }};
}

// Needs the manager to exist already, since it fills in CaseFall and CaseDrag. Positions follow
// from the constants at the top, so the view, the walls and the guide move together when one of
// those changes.
void CameraAndContainer(eng::Engine& e, Manager& m) {
  eng::GameObject* eye = e.CreateObject("ShooterCamera");
  eye->SetPosition({0, kCameraY, -10});
  auto* camera = eye->Add<eng::Camera>();
  camera->orthographic = true;
  camera->ortho_half_height = kViewHalfHeight;
  camera->background = eng::Color::Hex(0xFFD9CC);
  auto* world = e.CreateObject("ShooterPhysics")->Add<eng::PhysicsWorld2D>();
  world->gravity = {0, -12};

  // The width the camera sees: the full height of 7.5 times the canvas's width-to-height ratio, so
  // the background fills the view exactly.
  const float view_width = kViewHalfHeight * 2 * eng::Renderer::kCanvasWidth / eng::Renderer::kCanvasHeight;
  eng::GameObject* back = e.CreateObject("Background");
  back->SetPosition({0, kCameraY, 5});
  WorldPicture(*back, Art(e, "background"), {view_width, kViewHalfHeight * 2}, kOrderBack);

  // The jar's picture runs from below the floor to the top of the view.
  const float jar_bottom = kFloorTop - kWall, jar_top = kCameraY + kViewHalfHeight;
  // With the present constants the picture spans y -2.8 to 4.0: its centre is at 0.6 and its
  // height is 6.8. The picture has no collider; the three boxes below do the holding.
  eng::GameObject* jar = e.CreateObject("Container");
  jar->SetPosition({0, (jar_bottom + jar_top) / 2, 2});
  WorldPicture(*jar, Art(e, "container"), {2 * (kInnerHalfWidth + kWall), jar_top - jar_bottom},
               kOrderBack + 1);
  // `at` is the middle of the box, so callers shift it by half the thickness to put the inner face
  // where they want it. There is no rigid body on a wall.
  auto wall = [&](const char* name, eng::Vec2 at, eng::Vec2 size) {
    eng::GameObject* o = e.CreateObject(name);
    o->SetPosition({at.x, at.y, 0});
    auto* box = o->Add<eng::BoxCollider2D>();
    box->size = size;
    box->friction = 0.4f;
  };
  // The floor's middle lies 0.1 below kFloorTop, so balls rest at exactly -2.6. It is as wide as
  // the room plus both walls, which closes the corners.
  wall("ContainerFloor", {0, kFloorTop - kWall / 2}, {2 * (kInnerHalfWidth + kWall), kWall});
  // The left wall's middle is at x -1.85, which puts its inner face at -1.75. It starts at the
  // floor's top and reaches y 37.4.
  wall("ContainerLeft", {-kInnerHalfWidth - kWall / 2, kFloorTop + kWallHeight / 2}, {kWall, kWallHeight});
  wall("ContainerRight", {kInnerHalfWidth + kWall / 2, kFloorTop + kWallHeight / 2}, {kWall, kWallHeight});

  // Left at the origin, so a ball's local position under it is also its position in the world.
  m.CaseFall = e.CreateObject("Balls");

  // The dropper: its funnel, the guide line down to the floor, and the waiting ball under it.
  eng::GameObject* dropper = e.CreateObject("Dropper");
  dropper->SetPosition({0, kDropperY, 0});
  WorldPicture(*e.CreateObject("Funnel", dropper), Art(e, "dropper"), {1.2f, 0.7f}, kOrderDropper);
  const float guide_top = Manager::kWaitingPlace.y, guide_bottom = kFloorTop - kDropperY;
  eng::GameObject* guide = e.CreateObject("Guide", dropper);
  guide->SetLocalPosition({0, (guide_top + guide_bottom) / 2, 1});
  WorldPicture(*guide, Art(e, "guide"), {0.05f, guide_top - guide_bottom}, kOrderGuide);
  auto* zone = dropper->Add<eng::TouchZone>();  // what `ui` lists; a press anywhere slides it
  zone->size = {1.2f, 1.3f};
  // Shifted down so that the zone covers the funnel and the waiting ball together: from 0.35, the
  // funnel's top, to -0.95. The largest waiting ball, of radius 0.26, ends at -0.81.
  zone->offset = {0, -0.3f};
  // Stays at the dropper's own origin; the guide's top end counts on that, because it uses
  // kWaitingPlace as an offset from the dropper.
  m.CaseDrag = e.CreateObject("WaitingPlace", dropper);

  auto* drag = e.CreateObject("DropperDrag")->Add<ShooterDrag>();
  drag->DragObj = dropper;
}

void Sounds(eng::Engine& e) {
  minigames::GameSoundsOfLibrary(e, "ShooterSounds");
}

// The balls left and the score along the top, left of the frame's pause button.
void Hud(eng::Engine& e, eng::GameObject* canvas, Manager& m) {
  // The "200" is only the text the pill is built with; it matches kFullAllowance and has to be
  // changed along with it.
  m.StepText =
      minigames::BoardCounterPill(e, canvas, "Balls", "minigames/shooter/ball_2.svg", "Balls", "200");
  m.CollectText = minigames::BoardScorePill(e, canvas, 40);
}

void StartScreen(eng::Engine& e, eng::GameObject* canvas, Manager& m) {
  // The buttons hold a Ref and look it up at each press, so a press that comes after the manager
  // is gone does nothing.
  eng::Ref<Manager> ref(&m);
  m.Splash = minigames::BoardStartScreen(
      e, canvas,
      {.name = "ShooterSplash",
       .title = "Ball Merge",
       .picture = "minigames/shooter/icon.svg",
       .rules = "Slide and let go to drop a ball. Two balls of one size merge into a bigger one. Make the "
                "biggest ball!"},
      [ref] {
        if (Manager* g = ref.get()) g->EDSplash(false);
      },
      [ref] {
        if (Manager* g = ref.get()) g->Close();
      });
}

void Hint(eng::Engine& e, eng::GameObject* canvas, Manager& m) {
  eng::GameObject* hint = content::Group(e, "ShooterHint", canvas, {0, 250});
  content::Picture(e, "HintFinger", hint, "ui/finger_hint.svg", {-300, 0});
  content::Label(e, "HintText", hint, "Slide, then let go to drop the ball!", {80, 0}, {640, 140},
                 {.font_size = 46, .outline = 5});
  m.Tutorial = hint;
  // Built hidden; the manager gets it as Tutorial.
  hint->SetActive(false);
}

}  // namespace

// The manager is made before the parts that store their objects in it.
void BuildScene(eng::Engine& e) {
  Sounds(e);
  auto* m = e.CreateObject("ShooterManager")->Add<Manager>();
  CameraAndContainer(e, *m);
  // The index in Prefabs has to equal the ball's size, because the manager finds a ball's template
  // by its size. The pictures ball_0 to ball_8 follow the same count.
  for (int k = 0; k < Manager::kSizes; ++k) m->Prefabs[k] = Ball(Art(e, "ball_" + std::to_string(k)), k);
  const eng::Sprite star = Art(e, "star");
  m->Particles[Manager::kMergeEffect] =
      Burst("MergeEffect", star, eng::Color::Hex(0xFFF4C2), 14, 3, {0.1f, 0.2f});
  m->Particles[Manager::kLevelEffect] =
      Burst("LevelEffect", star, eng::Color::Hex(0xFFC93C), 48, 6, {0.2f, 0.4f});
  m->HowMuchCoins = 30;
  m->CollectPoints = 10;
  m->MiniGamePanels = minigames::MiniGamePanels();

  eng::GameObject* canvas = content::Canvas(e, "ShooterCanvas", kCanvasOrder);
  Hud(e, canvas, *m);
  StartScreen(e, canvas, *m);
  Hint(e, canvas, *m);
}

}  // namespace shooter
