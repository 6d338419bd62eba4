/*
 * Builds the road-crossing scene in code: BuildScene makes the manager, then the helpers create
 * the camera rig, the chick, the lanes and the screen, and leave what they made in the manager's
 * fields. The rig comes before the chick, whose CrossCharacter is handed it. Lanes are not built
 * here but kept as templates, functions that fill an empty object whenever a lane is spawned.
 * World shapes go through Piece and sit in their parent's space; tags and trigger boxes on the
 * travellers and coins mark what the chick can meet.
 */
#include "minigames/cross_road/cross_road_scene.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/input/touch_zone.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/physics/rigid_body_3d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/solid_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "localization/tx_loc.h"
#include "minigames/cross_road/cross_character.h"
#include "minigames/cross_road/cross_manager.h"
#include "minigames/cross_road/cross_move.h"
#include "minigames/frame/frame_panels.h"
#include "minigames/frame/mini_game_sound.h"
#include "widgets/widgets.h"

namespace cross_road {

namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr Color kInk = Color::Hex(0x5A3A2E);
using content::kCream;
constexpr float kLaneLength = 50;   // along z: travellers start and end out of sight
constexpr float kGround = 0.4f;     // a lane's slab, its top at y 0
constexpr float kHeroScale = 1.5f;  // the chick's drawing, over its unit-sized parts

// --- the screen's widgets, canvas units ----------------------------------------------------------

using content::Picture;
using content::Widget;

// Passes translated = false, so the text stays as given, which suits the score's digits; Words is
// the way to a label in the player's language.
eng::Text* Label(eng::Engine& e, const std::string& name, eng::GameObject* parent, const std::string& text,
                 Vec2 pos, Vec2 size, float font_size, Color color = kCream, float outline = 5) {
  return content::Label(e, name, parent, text, pos, size,
                        {.font_size = font_size, .color = color, .outline = outline, .translated = false});
}

// A label whose English text is a catalog key: it shows in the player's language.
eng::Text* Words(eng::Engine& e, const std::string& name, eng::GameObject* parent, const std::string& text,
                 Vec2 pos, Vec2 size, float font_size, Color color = kCream, float outline = 5) {
  eng::Text* label = Label(e, name, parent, text, pos, size, font_size, color, outline);
  label->Object().Add<tx_LOC>();
  return label;
}

// Turns a picture into a button that runs fn on the manager. The listener keeps its own copy of fn
// and an eng::Ref instead of the bare reference, so a press that comes after the manager is gone
// does nothing. The returned object can take a label as its child.
template <class Fn>
eng::GameObject* ManagerButton(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                               const std::string& art, Vec2 pos, CrossManager& manager, Fn fn) {
  eng::Image* face = Picture(e, name, parent, art, pos);
  face->raycast_target = true;
  eng::Ref<CrossManager> ref(&manager);
  face->Object().Add<eng::Button>()->AddListener([ref, fn] {
    if (CrossManager* m = ref.get()) fn(*m);
  });
  return &face->Object();
}

// --- the world, units --------------------------------------------------------------------------------

eng::SolidRenderer* Solid(eng::GameObject& o, eng::Solid kind, Vec3 size, Color color) {
  return content::InkedSolid(o, kind, size, color, 0.06f);
}

// Adds one solid as a child, with `at` measured from the parent: the pieces of a car or boat
// therefore travel with it. The object is returned so that a caller can still change its renderer,
// as Ground and Road do with the outline.
eng::GameObject* Piece(eng::GameObject& parent, const std::string& name, Vec3 at, eng::Solid kind, Vec3 size,
                       Color color) {
  eng::GameObject* o = parent.GetEngine().CreateObject(name, &parent);
  o->SetLocalPosition(at);
  Solid(*o, kind, size, color);
  return o;
}

eng::GameObject* Ground(eng::GameObject& lane, Color color) {
  eng::GameObject* g = Piece(lane, "Ground", {0, -kGround / 2, 0}, eng::Solid::Box,
                             {CrossManager::kLaneWidth, kGround, kLaneLength}, color);
  g->Get<eng::SolidRenderer>()->outline = 0.03f;
  return g;
}

// A tree beside the path: a trunk and a round crown.
void Tree(eng::GameObject& lane, float z, float height) {
  Piece(lane, "Trunk", {0, 0.5f, z}, eng::Solid::Cylinder, {0.6f, 1, 0.6f}, Color::Hex(0x9C6B45));
  // The trunk ends at y 1 and the crown starts there: at a height of 2.4 its centre lies at 2.2
  // and its top at 3.4.
  Piece(lane, "Crown", {0, 1 + height / 2, z}, eng::Solid::Cylinder, {2.2f, height, 2.2f},
        Color::Hex(0x5DB85A));
}

// The flag is captured by value because the function runs at spawning, after this call has
// returned. Both kinds leave the chick's path at z 0 clear and hold no coin or traveller.
eng::Template Meadow(bool flowers) {
  return {flowers ? "Meadow" : "Grass", [flowers](eng::GameObject& lane) {
            Ground(lane, Color::Hex(flowers ? 0xA6DD7A : 0x8DD06A));
            if (flowers) {
              for (float z : {-6.0f, -3.5f, 4.0f, 7.5f})
                Piece(lane, "Flower", {z > 0 ? 1.2f : -1.2f, 0.2f, z}, eng::Solid::Cylinder,
                      {0.5f, 0.4f, 0.5f}, Color::Hex(0xF7A1C4));
            } else {
              for (float z : {-8.0f, 6.0f, 11.0f}) Tree(lane, z, z > 0 ? 1.8f : 2.4f);
            }
          }};
}

// The coin as child 0 of an obstacle lane: on the character's path, a little above the ground.
void Coin(eng::GameObject& lane) {
  eng::GameObject* coin =
      Piece(lane, "Coin", {0, 0.9f, 0}, eng::Solid::Cylinder, {1.1f, 0.2f, 1.1f}, Color::Hex(0xF6C343));
  coin->SetTag("Respawn");
  coin->SetLocalEuler({0, 0, 90});  // on its edge, its face to the camera
  auto* zone = coin->Add<eng::BoxCollider3D>();
  // The box turns with the coin: after the 90 degrees about z its 0.3 lies along the lane's x and
  // a side of 1 stands upright.
  zone->size = {1, 0.3f, 1};
  zone->is_trigger = true;
}

// A traveller: tag "Finish", a trigger box over its body, crossing along the lane.
eng::GameObject* Traveller(eng::GameObject& lane, const std::string& name, Vec3 size, bool from_right,
                           float seconds, float delay) {
  eng::GameObject* t = lane.GetEngine().CreateObject(name, &lane);
  t->SetTag("Finish");
  t->SetLocalPosition({0, 0, 0});
  auto* zone = t->Add<eng::BoxCollider3D>();
  zone->size = size;
  // Half the height up, the box stands on the ground: a car's 1.6 puts the centre at 0.8 and the
  // box from 0 to 1.6.
  zone->center = {0, size.y / 2, 0};
  zone->is_trigger = true;
  auto* move = t->Add<CrossMove>();
  move->FromRight = from_right;
  move->TimeToFinish = seconds;
  move->Delay = delay;
  return t;
}

void Car(eng::GameObject& lane, bool from_right, float seconds, float delay, Color paint) {
  eng::GameObject* car = Traveller(lane, "Car", {2.4f, 1.6f, 3.6f}, from_right, seconds, delay);
  Piece(*car, "CarBody", {0, 0.7f, 0}, eng::Solid::Box, {2.4f, 0.9f, 3.6f}, paint);
  Piece(*car, "CarCabin", {0, 1.4f, 0}, eng::Solid::Box, {2, 0.6f, 1.8f}, Color::Hex(0xCFEFFF));
  // One box serves both wheels of an axle: at 2.6 wide against the body's 2.4 it sticks out 0.1 on
  // either side.
  for (float z : {-1.2f, 1.2f})
    Piece(*car, "Wheel", {0, 0.35f, z}, eng::Solid::Box, {2.6f, 0.7f, 0.7f}, Color::Hex(0x3B3B46));
}

void Boat(eng::GameObject& lane, bool from_right, float seconds, float delay) {
  eng::GameObject* boat = Traveller(lane, "Boat", {3, 1.6f, 5}, from_right, seconds, delay);
  auto* hull = Piece(*boat, "Hull", {0, 0.3f, 0}, eng::Solid::Platform, {3, 0.8f, 5}, Color::Hex(0xE85D5D))
                   ->Get<eng::SolidRenderer>();
  hull->corner_radius = 1.2f;
  Piece(*boat, "Deck", {0, 1.1f, 0.6f}, eng::Solid::Box, {1.8f, 0.8f, 1.6f}, Color::Hex(0xFFF1D0));
}

void Road(eng::GameObject& lane) {
  Ground(lane, Color::Hex(0x6E6F7E));
  // Stripes 2 long every 5 units leave gaps of 3; the loop runs from -22 to 18, within the lane's
  // 25 either way. Their tops lie at 0.045, just proud of the slab, which would otherwise cover
  // them.
  for (float z = -22; z <= 22; z += 5)
    Piece(lane, "Stripe", {0, 0.02f, z}, eng::Solid::Box, {0.3f, 0.05f, 2}, Color::Hex(0xF4F1E8))
        ->Get<eng::SolidRenderer>()
        ->outline = 0;
}

eng::Template OneCar(bool from_right) {
  return {"OneCar", [from_right](eng::GameObject& lane) {
            // The coin has to be made first to be child 0; with the road ahead of it, the slab
            // would take that index.
            Coin(lane);
            Road(lane);
            Car(lane, from_right, 5, 0.1f, Color::Hex(0x4FA3E0));
          }};
}

eng::Template TwoCars(bool from_right) {
  return {"TwoCars", [from_right](eng::GameObject& lane) {
            Coin(lane);
            Road(lane);
            Car(lane, from_right, 6.5f, 0.1f, Color::Hex(0xB07AD9));
            // Same direction and same 6.5 s as the first car, so the two do not close up; the
            // start is 3.25 s later, half a crossing.
            Car(lane, from_right, 6.5f, 3.35f, Color::Hex(0xF39A3C));
          }};
}

eng::Template River(bool from_right) {
  return {"River", [from_right](eng::GameObject& lane) {
            Coin(lane);
            Ground(lane, Color::Hex(0x5CB8E6));
            Boat(lane, from_right, 8, 0.1f);
          }};
}

// Nothing is spawned from the templates here; the manager receives them and an empty object for
// CaseFor. Both obstacle sets list the same three lanes in the same order, differing only in the
// side the travellers come from.
void BuildLanes(eng::Engine& e, CrossManager& manager) {
  manager.EmptyPrefabs = {Meadow(false), Meadow(true)};
  for (bool from_right : {false, true}) {
    std::vector<eng::Template>& set = from_right ? manager.ObstaclesR : manager.ObstaclesL;
    set = {OneCar(from_right), TwoCars(from_right), River(from_right)};
  }
  manager.CaseFor = e.CreateObject("CrossLanes");
}

// A round yellow chick in the house's style: the body, a head, a beak and two eyes.
eng::GameObject* BuildHero(eng::Engine& e, eng::GameObject* rig) {
  eng::GameObject* hero = e.CreateObject("CrossHero");
  eng::GameObject* model = e.CreateObject("CrossHeroModel", hero);
  auto* body = model->Add<eng::RigidBody3D>();
  body->is_kinematic = true;
  body->use_gravity = false;
  auto* shape = model->Add<eng::BoxCollider3D>();
  // The collider sits on the model, outside the scaled HeroLook, so kHeroScale leaves it alone. It
  // is a little tighter than the drawing: 1.8 wide against the body's 1.3 * 1.5 = 1.95.
  shape->size = {1.8f, 2.2f, 1.8f};
  shape->center = {0, 1.1f, 0};
  eng::GameObject* look = e.CreateObject("HeroLook", model);
  look->SetLocalScale(kHeroScale);
  Piece(*look, "HeroBody", {0, 0.55f, 0}, eng::Solid::Box, {1.3f, 1.1f, 1.3f}, Color::Hex(0xFFE27A));
  Piece(*look, "HeroHead", {0.1f, 1.45f, 0}, eng::Solid::Box, {1, 0.8f, 1}, Color::Hex(0xFFE27A));
  // The beak points along +x, the way the chick crosses from lane to lane.
  Piece(*look, "HeroBeak", {0.7f, 1.35f, 0}, eng::Solid::Box, {0.4f, 0.25f, 0.4f}, Color::Hex(0xF39A3C));
  Piece(*look, "HeroComb", {0.1f, 1.95f, 0}, eng::Solid::Box, {0.5f, 0.25f, 0.25f}, Color::Hex(0xE85D5D));
  for (float z : {-0.3f, 0.3f})
    Piece(*look, "HeroEye", {0.55f, 1.6f, z}, eng::Solid::Box, {0.15f, 0.2f, 0.15f}, kInk);
  model->Add<CrossCharacter>()->Camerax = rig;
  return hero;
}

// The rig follows the character along x; child 1 is the arm with the lens, which looks ahead.
eng::GameObject* BuildCameraRig(eng::Engine& e) {
  eng::GameObject* rig = e.CreateObject("CrossCameraRig");
  // Holds child index 0, which makes the arm created next child 1; removing it would shift the
  // arm.
  e.CreateObject("CrossSun", rig);
  eng::GameObject* arm = e.CreateObject("CrossCameraArm", rig);
  eng::GameObject* lens = e.CreateObject("CrossCamera", arm);
  lens->SetLocalPosition({-12, 20, -3});
  lens->SetLocalEuler({50, 82, 0});  // down onto the lanes, a little from the side
  auto* cam = lens->Add<eng::Camera>();
  cam->orthographic = true;
  // With an orthographic lens this alone sets the scale: the view is 24 units high, however far
  // off the lens stands.
  cam->ortho_half_height = 12;
  // The grass lanes' own green, so the space past the lanes' ends looks like more grass.
  cam->background = Color::Hex(0x8DD06A);
  return rig;
}

void Sounds(eng::Engine& e) {
  minigames::GameSounds(e, {"swing_lost", "swing_boing", "ui_coin"});  // 0 hit, 1 hop, 2 coin
}

void BuildScreen(eng::Engine& e, CrossManager& manager) {
  eng::GameObject* canvas = e.CreateObject("CrossCanvas");
  canvas->Add<eng::Canvas>()->sorting_order = 10;
  eng::GameObject* tap =
      Widget(e, "CrossTap", canvas, {0, 0}, {eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight});
  tap->Add<eng::TouchZone>()->size = {eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight};
  Picture(e, "CrossScoreCoin", canvas, "ui/coin.svg", {-440, 860}, 0.9f);
  manager.CollectText = Label(e, "CrossScore", canvas, "0", {-250, 860}, {260, 100}, 70);
  // The label is 260 wide around x -250, so left-aligned digits start at -380, beside the coin at
  // -440, and grow away from it.
  manager.CollectText->align = eng::TextAlign::Left;

  eng::GameObject* splash = e.CreateObject("CrossSplash", canvas);
  splash->Add<eng::UIRect>()->size = {eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight};
  splash->Add<eng::Image>()->color = Color::Hex(0x2E4A1E, 0.45f);
  Picture(e, "CrossSplashPanel", splash, "ui/panel.svg", {0, 80});
  Picture(e, "CrossSplashIcon", splash, "minigames/cross_road/icon.svg", {0, 430}, 1.1f);
  Words(e, "CrossTitle", splash, "Cross Road", {0, 230}, {800, 120}, 92, kCream, 8);
  Words(e, "CrossSplashHint", splash,
        "Tap to hop one lane on. Dodge the cars and boats, grab the coins and keep ahead of the camera!",
        {0, 10}, {720, 280}, 50, kInk, 0)
      ->bold = false;
  eng::GameObject* play = ManagerButton(e, "CrossPlay", splash, "ui/button_pill_green.svg", {0, -250},
                                        manager, [](CrossManager& m) { m.EDSplash(false); });
  Words(e, "CrossPlayLabel", play, "Play", {0, 4}, {300, 100}, 64, kCream, 6);
  ManagerButton(e, "CrossClose", splash, "ui/close.svg", {400, 480}, manager,
                [](CrossManager& m) { m.Close(); });
  splash->SetActive(false);
  manager.Splash = splash;
  manager.PlayButton = play;

  eng::GameObject* hint = e.CreateObject("CrossHint", canvas);
  hint->SetLocalPosition({0, 420, 0});
  Picture(e, "CrossHintPanel", hint, "ui/panel_small.svg", {});
  Words(e, "CrossHintText", hint, "Tap to hop across the road!", {0, 90}, {640, 160}, 54, kInk, 0);
  Picture(e, "CrossHintFinger", hint, "ui/finger_hint.svg", {0, -80}, 0.8f);
  hint->SetActive(false);
  manager.Tutorial = hint;
}

}  // namespace

void BuildScene(eng::Engine& e) {
  eng::GameObject* manager_object = e.CreateObject("CrossManager");
  auto* manager = manager_object->Add<CrossManager>();
  manager->MiniGamePanels = minigames::MiniGamePanels();
  manager->HowMuchCoins = 30;
  manager->CollectPoints = 5;
  manager->HintHoldsTime = false;  // the travellers cross while the hint shows; nothing else moves yet

  // No gravity: nothing in this scene falls, and the physics world is here for the contacts of the
  // trigger boxes.
  e.CreateObject("CrossPhysics")->Add<eng::PhysicsWorld3D>()->gravity = {0, 0, 0};
  eng::GameObject* rig = BuildCameraRig(e);
  manager->Camerax = rig;
  manager->Player = BuildHero(e, rig);
  BuildLanes(e, *manager);
  Sounds(e);
  BuildScreen(e, *manager);
}

}  // namespace cross_road
