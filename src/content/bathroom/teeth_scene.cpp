// "Teeths": a close look at the pet's open mouth (its rig's teeth, stain and food bits, seen through the
// scene's own camera, which comes close to the mouth), with the vacuum ("Vacuum") at the bottom left and
// the toothbrush ("Toothbrush") at the bottom right, and the close button. The house's rooms are hidden
// meanwhile, so the camera sees only the pet and this scene.
//
// The tools follow the finger through their own state machines: "EnterAnim" blends still poses laid on
// a grid of finger positions, so the tool's working end sits just above the finger.
#include <array>
#include <string>

#include "character/character_controll.h"
#include "content/bathroom/scene_parts.h"
#include "content/layout.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/input/touch_zone.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "rooms/bathroom/brush_drag.h"
#include "rooms/bathroom/scene_care.h"
#include "rooms/bathroom/teeth_drag.h"
#include "rooms/bathroom/teeth_manager.h"
#include "widgets/widgets.h"

namespace content::bathroom {

namespace {

using P = eng::AnimatedProperty;

// The close-up: the camera comes kZoom times closer than the house camera and shows the mouth a third of
// the way up the screen. kUnit is world units per pixel of the 1080 x 1920 screen at the pet's plane.
constexpr float kZoom = 2.6f;
constexpr float kDistance = kCameraDistance / kZoom;
constexpr float kUnit = kWorldPerPixel / kZoom;
constexpr float kMouthUp = 0.32f;  // of the screen's height, from the bottom

// A point of the screen (pixels, y down) on the pet's plane, from the mouth.
eng::Vec3 ScreenPoint(float px, float py) {
  return {(px - 540) * kUnit, (960 - py) * kUnit + (0.5f - kMouthUp) * 1920 * kUnit, 0};
}

constexpr int kOrderTool = kOrderInFront + 20, kOrderToolEffect = kOrderInFront + 25;

// Each tool: its rest place, where its working end is in its picture (pixels from the tool's origin, which
// the finger's pose puts just above the finger), its picture's width and how it hangs from its origin.
struct ToolLayout {
  const char* name;
  const char* art;
  eng::Vec2 rest;   // screen pixels of the tool's origin at rest
  float width;      // screen pixels
  eng::Vec2 pivot;  // of the picture, 0..1 from its bottom-left: the working end
};
constexpr ToolLayout kVacuum{"Vacuum", "bathroom/vacuum.svg", {230, 1440}, 300, {0.24f, 0.95f}};
constexpr ToolLayout kBrush{"Toothbrush", "bathroom/toothbrush.svg", {840, 1420}, 250, {0.24f, 0.92f}};
constexpr float kAboveFinger = 70;  // screen pixels between the finger and the working end

// The blend grid: finger positions in viewport units (y up), five by five.
constexpr std::array<float, 5> kGrid{0, 0.25f, 0.5f, 0.75f, 1};

std::shared_ptr<const eng::AnimationClip> Still(const std::string& name, eng::Vec3 at) {
  return MakeClip(name, 0.1f, true, {{"", P::PositionX, {{0, at.x}}}, {"", P::PositionY, {{0, at.y}}}});
}

// "Rest" at the tool's place, "EnterAnim" on the finger, "BackAnim" a little bounce at the place that ends
// in "Rest". `reach` scales the finger's height into "VelYy".
std::shared_ptr<const eng::AnimatorController> ToolMachine(const ToolLayout& tool, float reach) {
  const eng::Vec3 rest = ScreenPoint(tool.rest.x, tool.rest.y);
  eng::AnimatorState follow{
      .name = "EnterAnim", .blend = eng::BlendKind::Blend2D, .blend_x = "VelXx", .blend_y = "VelYy"};
  for (float vx : kGrid)
    for (float vy : kGrid) {
      eng::Vec3 at = ScreenPoint(vx * 1080, (1 - vy) * 1920 - kAboveFinger);
      follow.motions.push_back({.clip = Still("Follow", at), .position = {vx, vy * reach}});
    }
  auto back = MakeClip(
      "BackAnim", 0.3f, false,
      {{"", P::PositionX, {{0, rest.x}}},
       {"", P::PositionY, {{0, rest.y - 40 * kUnit}, {0.18f, rest.y + 12 * kUnit}, {0.3f, rest.y}}}});
  eng::AnimatorLayer layer{.name = "Tool",
                           .states = {{.name = "Rest", .clip = Still("Rest", rest)},
                                      std::move(follow),
                                      {.name = "BackAnim", .clip = back}},
                           .transitions = {{.from = "BackAnim", .to = "Rest", .exit_time = 1.0f}}};
  const float x = tool.rest.x / 1080, y = (1 - tool.rest.y / 1920) * reach;
  return std::make_shared<const eng::AnimatorController>(eng::ControllerDesc{
      .name = tool.name,
      .parameters = {{.name = "VelXx", .default_value = x}, {.name = "VelYy", .default_value = y}},
      .layers = {std::move(layer)}});
}

// The brush head's own moves: still at rest, scrubbing while it works (faster toward the sides of the
// mouth), back to still.
std::shared_ptr<const eng::AnimatorController> BristlesMachine() {
  auto scrub = [](const std::string& name, float turn, float length) {
    return MakeClip(name, length, true,
                    {{"", P::RotationZ, {{0, -turn}, {length / 2, turn}, {length, -turn}}},
                     {"", P::PositionX, {{0, -6 * kUnit}, {length / 2, 6 * kUnit}, {length, -6 * kUnit}}}});
  };
  eng::AnimatorState enter{
      .name = "EnterAnim", .blend = eng::BlendKind::Blend2D, .blend_x = "VelXx", .blend_y = "VelYy"};
  enter.motions = {{.clip = scrub("ScrubLeft", 10, 0.22f), .position = {0.2f, 1}},
                   {.clip = scrub("ScrubMiddle", 5, 0.3f), .position = {0.5f, 1}},
                   {.clip = scrub("ScrubRight", 10, 0.22f), .position = {0.8f, 1}}};
  auto still = MakeClip("Still", 0.1f, true, {{"", P::RotationZ, {{0, 0}}}, {"", P::PositionX, {{0, 0}}}});
  eng::AnimatorLayer layer{
      .name = "Bristles",
      .states = {{.name = "Rest", .clip = still}, std::move(enter), {.name = "BackAnim", .clip = still}}};
  return std::make_shared<const eng::AnimatorController>(eng::ControllerDesc{
      .name = "Bristles",
      .parameters = {{.name = "VelXx", .default_value = 0.5f}, {.name = "VelYy", .default_value = 1}},
      .layers = {std::move(layer)}});
}

eng::ParticleSystem* Effect(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                            const std::string& art) {
  auto* ps = e.CreateObject(name, parent)->Add<eng::ParticleSystem>();
  ps->sprite = e.Render().LoadSprite("art/" + art);
  ps->sorting_order = kOrderToolEffect;
  ps->looping = true;
  ps->burst = 0;
  return ps;
}

// A tool: its picture hanging from its working end, its touch zone, its sound.
eng::GameObject* Tool(eng::Engine& e, eng::GameObject* view, const ToolLayout& layout, const char* sound) {
  eng::GameObject* tool = e.CreateObject(layout.name, view);
  tool->SetLocalPosition(ScreenPoint(layout.rest.x, layout.rest.y));
  eng::SpriteRenderer* picture = WorldPicture(e, std::string(layout.name) + "Picture", tool, layout.art, {},
                                              layout.width * kUnit, kOrderTool, layout.pivot);
  auto* zone = tool->Add<eng::TouchZone>();
  const eng::Vec2 size = picture->WorldSize();
  zone->size = size;
  zone->offset = {(0.5f - layout.pivot.x) * size.x, (0.5f - layout.pivot.y) * size.y};
  zone->sorting_order = kOrderTool;
  auto* audio = tool->Add<eng::AudioSource>();
  audio->clip = e.Audio().LoadClip(sound);
  audio->loop = true;
  audio->volume = 0.6f;
  return tool;
}

void BuildVacuum(eng::Engine& e, eng::GameObject* view) {
  eng::GameObject* tool = Tool(e, view, kVacuum, "sounds/teeth_vacuum.wav");
  auto* drag = tool->Add<TeethDrag>();
  drag->IsVacum = true;
  eng::GameObject* tip = e.CreateObject("VacuumTip", tool);
  auto* mouth = tip->Add<eng::SphereCollider3D>();
  mouth->is_trigger = true;
  mouth->radius = 60 * kUnit;
  tip->Add<TeethTrigger>()->IsVacum = true;
  drag->Trigger = tip;
  eng::ParticleSystem* swirl = Effect(e, "Suction", tool, "props/sparkle.svg");
  swirl->rate = 14;
  swirl->lifetime = {0.25f, 0.4f};
  swirl->speed = {-260 * kUnit, -160 * kUnit};  // toward the nozzle
  swirl->spread_degrees = 360;
  swirl->gravity = {};
  swirl->emit_box = {60 * kUnit, 60 * kUnit, 0};
  swirl->start_size = {16 * kUnit, 30 * kUnit};
  swirl->start_color = eng::Color::Hex(0xDDF3FF, 0.9f);
  drag->Part = &swirl->Object();
  Animate(*tool, ToolMachine(kVacuum, 1.7f));
}

void BuildToothbrush(eng::Engine& e, eng::GameObject* view, eng::Camera& camera) {
  eng::GameObject* tool = Tool(e, view, kBrush, "sounds/teeth_brush.wav");
  // The picture scrubs on its own (BrushDrag's `Brush`) while the tool follows the finger.
  eng::GameObject* bristles = tool->FindChild("ToothbrushPicture");
  tool->Add<TeethDrag>()->IsVacum = false;
  eng::ParticleSystem* sparkle = Effect(e, "BrushSparkle", tool, "ui/sparkle_small.svg");
  sparkle->rate = 6;
  sparkle->lifetime = {0.4f, 0.7f};
  sparkle->speed = {60 * kUnit, 140 * kUnit};
  sparkle->start_size = {18 * kUnit, 30 * kUnit};
  sparkle->start_color = eng::Color::Hex(0xFFF4C0);
  tool->Get<TeethDrag>()->Part = &sparkle->Object();

  auto* brush = tool->Add<BrushDrag>();
  brush->cam = &camera;
  brush->screenSpace = {540, 960, kDistance};
  eng::ParticleSystem* foam = Effect(e, "PasteFoam", tool, "props/bubble.svg");
  foam->rate = 12;
  foam->lifetime = {0.5f, 0.9f};
  foam->speed = {30 * kUnit, 90 * kUnit};
  foam->gravity = {0, 40 * kUnit, 0};
  foam->emit_box = {40 * kUnit, 16 * kUnit, 0};
  foam->start_size = {14 * kUnit, 30 * kUnit};
  foam->start_color = eng::Color::Hex(0xFFFFFF, 0.95f);
  foam->Object().SetActive(false);
  brush->Particlex = {&foam->Object()};
  brush->Brush = Animate(*bristles, BristlesMachine());
  Animate(*tool, ToolMachine(kBrush, 1.7f));
}

// The reward: a coin that flies up from the mouth and fades, with a sparkle (made under the canvas).
eng::Template CoinBurst() {
  return {"TeethReward", [](eng::GameObject& root) {
            eng::Engine& e = root.GetEngine();
            root.SetLocalPosition({0, -260, 0});
            root.Add<eng::CanvasGroup>();
            Picture(e, "RewardGlow", &root, "ui/glow.svg", {0, 0}, 0.9f);
            Picture(e, "RewardCoin", &root, "ui/coin.svg", {0, 0}, 1.3f);
            Label(e, "RewardText", &root, "+5", {0, -90}, {200, 80}, {.font_size = 60, .translated = false});
            Animate(root,
                    MakeMachine("Reward",
                                {{"Fly", MakeClip("Fly", 1.6f, false,
                                                  {{"", P::PositionY, {{0, -260}, {1.2f, 120}}},
                                                   {"", P::Scale, {{0, 0.4f}, {0.25f, 1.15f}, {0.4f, 1}}},
                                                   {"", P::GroupAlpha, {{0, 1}, {1.0f, 1}, {1.6f, 0}}},
                                                   {"RewardGlow", P::RotationZ, {{0, 0}, {1.6f, 90}}}})}}));
          }};
}

// Puts the close-up at the pet's mouth once the pet has taken its pose (its first frame runs after the
// teeth controller's).
class CloseUp : public eng::Component {
 public:
  void OnFirstFrame() override {
    CharacterControll* pet = game::bath::Pet();
    eng::GameObject* teeth = pet ? pet->Object().FindDescendant("Teeth") : nullptr;
    if (!teeth) return;
    const eng::Vec3 mouth = teeth->Position();
    Object().SetPosition({mouth.x, mouth.y, 0});
  }
};

}  // namespace

void BuildTeeth(eng::Engine& e) {
  e.CreateObject("TeethPhysics")->Add<eng::PhysicsWorld3D>();
  auto* teeth = e.CreateObject("TeethControl")->Add<TeethManager>();
  e.CreateObject("FoodBits")->Add<FoodBits>()->radius = 26 * kUnit;

  eng::GameObject* view = e.CreateObject("TeethView");
  view->Add<CloseUp>();
  eng::GameObject* eye = e.CreateObject("TeethCamera", view);
  eye->SetLocalPosition({0, (0.5f - kMouthUp) * 1920 * kUnit, -kDistance});
  auto* camera = eye->Add<eng::Camera>();
  camera->field_of_view = kRoomFieldOfView;
  camera->depth = 1;  // over the house camera, which it clears
  camera->background = eng::Color::Hex(0xBFE3F2);
  WorldPicture(e, "TeethWall", view, "bathroom/teeth_wall.svg", ScreenPoint(540, 960), 1160 * kUnit,
               kOrderBackground);

  BuildVacuum(e, view);
  BuildToothbrush(e, view, *camera);

  eng::GameObject* canvas = Canvas(e, "TeethCanvas", kControlsOrder);
  PictureButton(e, "TeethCloseButton", canvas, "ui/close.svg", {-440, 640}, [] { TeethManager::Unload(); });
  teeth->Canvas = canvas;
  teeth->Prefab = CoinBurst();
}

}  // namespace content::bathroom
