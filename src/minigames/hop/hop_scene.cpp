#include "minigames/hop/hop_scene.h"

#include <string>

#include "engine/input/touch_zone.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/physics/rigid_body_3d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/solid_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "minigames/frame/frame_panels.h"
#include "minigames/frame/start_screen.h"
#include "minigames/hop/hop_character.h"
#include "minigames/hop/hop_looks.h"
#include "minigames/hop/hop_manager.h"
#include "widgets/widgets.h"

namespace hop {

namespace {

using eng::Color;
using eng::Vec3;

constexpr float kSurface = 2.4f;  // a landing surface's width and depth at scale 1
// The depth of a stone's colliders: a thin band across its middle, so a landing or a miss is decided as
// the pet comes down on the stone's centre, not as its front edge passes under the pet in mid-air.
constexpr float kTouchDepth = 0.6f;
constexpr float kThick = 0.4f;      // its slab, the top at y 0
constexpr float kArea = 20;         // a "Respawn" area's width beside the surface
constexpr float kLimit = 1.5f;      // world x of the limits
constexpr float kPetHeight = 1.5f;  // units from the pet's feet to the top of its ears
constexpr double kCoinTurnSeconds = 1.2;
constexpr int kPetOrder = 20;  // the pet's parts draw over the platforms, in this order up

eng::SolidRenderer* Solid(eng::GameObject& o, eng::Solid kind, Vec3 size, Color color,
                          float outline = 0.05f) {
  return content::InkedSolid(o, kind, size, color, outline);
}

eng::GameObject* Area(eng::GameObject& platform, const char* name, const char* tag, float x, Vec3 size) {
  eng::GameObject* o = platform.GetEngine().CreateObject(name, &platform);
  o->SetTag(tag);
  o->SetLocalPosition({x, 0, 0});
  auto* box = o->Add<eng::BoxCollider3D>();
  box->size = size;
  box->center = {0, -kThick / 2, 0};
  box->is_trigger = true;
  return o;
}

// The look of a stone on `surface`: the slab in the platforms' colour, and its post, child 0.
void StoneLook(eng::GameObject& surface, const std::shared_ptr<eng::Material>& mat) {
  auto* slab = Solid(surface, eng::Solid::Platform, {kSurface, kThick, kSurface}, Color::Hex(0xFFFFFF));
  slab->corner_radius = 0.6f;
  slab->material = mat;
  slab->tint_property = HopManager::kBaseColor;
  eng::GameObject* post = surface.GetEngine().CreateObject("Post", &surface);
  post->SetLocalPosition({0, -1.6f, 0});
  Solid(*post, eng::Solid::Cylinder, {0.9f, 2.4f, 0.9f}, Color::Hex(0xF3E3C8));
}

// A stepping stone on a post: child 0 the landing surface (its own child 0 the post), then a "Respawn"
// area on each side of it, its own, so switching off one platform's parts never touches another's.
eng::Template Platform(std::shared_ptr<eng::Material> mat) {
  return {"Platform", [mat](eng::GameObject& root) {
            eng::GameObject* surface = Area(root, "Landing", "Finish", 0, {kSurface, kThick, kTouchDepth});
            StoneLook(*surface, mat);
            // The slab's solid is centred on its object: the object sits half a slab down.
            surface->Get<eng::BoxCollider3D>()->center = {};
            surface->SetLocalPosition({0, -kThick / 2, 0});
            surface->Add<PlatformDip>()->SetEnabled(false);
            const float side = kSurface / 2 + kArea / 2;
            Area(root, "RespawnLeft", "Respawn", -side, {kArea, kThick, kTouchDepth});
            Area(root, "RespawnRight", "Respawn", side, {kArea, kThick, kTouchDepth});
          }};
}

// The coin of the house's counters, upright over the stone.
eng::Template Coin(const eng::Sprite& picture) {
  return {"Coin", [picture](eng::GameObject& root) {
            root.SetPosition({0, 0.9f, 0});
            auto* face = root.Add<eng::SpriteRenderer>();
            face->sprite = picture;
            face->size = {0.95f, 0.95f};
            face->sorting_order = kPetOrder - 1;  // over its stone
            // It turns on scaled time, so it stands still with the world; the tween goes with the coin.
            root.GetEngine()
                .Tweens()
                .Rotate(&root, {0, 1, 0}, 360, kCoinTurnSeconds)
                .SetEase(eng::Ease::Linear)
                .SetLoops(-1);
          }};
}

eng::Template Sparkle(const eng::Sprite& star) {
  return {"CoinSparkle", [star](eng::GameObject& root) {
            auto* p = root.Add<eng::ParticleSystem>();
            p->sprite = star;
            p->burst = 18;
            p->duration = 0.5f;
            p->lifetime = {0.3f, 0.6f};
            p->speed = {2, 4};
            p->gravity = {0, -4, 0};
            p->start_size = {0.25f, 0.45f};
            p->end_size = 0.2f;
            p->start_color = Color::Hex(0xFFE27A);
            p->end_color = Color::Hex(0xFFF8EC, 0);
            p->sorting_order = kPetOrder + 40;
          }};
}

// The pet's parts on its frame of 1000 x 1200 (the feet at 500, 1150): file, centre and size there.
struct PetPart {
  const char* name;
  const char* file;
  float x, y, w, h;  // the part's box on the frame
};
constexpr PetPart kPet[] = {
    {"Tail", "tail", 658, 646, 288, 399},
    {"LegL", "leg_l", 302, 975, 191, 196},
    {"LegR", "leg_r", 507, 975, 191, 196},
    {"ArmL", "arm_l", 130, 688, 240, 228},
    {"ArmR", "arm_r", 630, 688, 240, 228},
    {"Body", "body", 228, 566, 544, 551},
    {"EarL", "ear_l", 186, 96, 152, 160},
    {"EarR", "ear_r", 662, 96, 152, 160},
    {"Head", "head", 187, 43, 626, 580},
    {"CheekL", "cheek_l", 258, 446, 120, 80},
    {"CheekR", "cheek_r", 622, 446, 120, 80},
    {"EyeL", "eye_l", 312, 292, 156, 180},
    {"EyeR", "eye_r", 532, 292, 156, 180},
    {"IrisL", "iris_l", 331, 327, 130, 130},
    {"IrisR", "iris_r", 539, 327, 130, 130},
    {"PupilL", "pupil_l", 349, 343, 87, 89},
    {"PupilR", "pupil_r", 557, 343, 87, 89},
    {"Nose", "nose", 456, 430, 88, 65},
    {"MouthSmile", "mouth_smile", 434, 466, 132, 78},
    {"MouthOpen", "mouth_open", 422, 488, 156, 100},
    {"MouthSad", "mouth_sad", 441, 503, 118, 60},
};

// The character: the trigger that touches the platforms, and child 0, the pet's look with its moves.
eng::GameObject* BuildCharacter(eng::Engine& e, HopManager& manager) {
  eng::GameObject* character = e.CreateObject("HopCharacter");
  character->SetPosition({0, HopManager::kCharacterY, HopManager::kSpacing});  // where a run starts it
  auto* body = character->Add<eng::RigidBody3D>();
  body->is_kinematic = true;
  body->use_gravity = false;
  auto* feet = character->Add<eng::BoxCollider3D>();
  feet->size = {0.3f, 1, 0.3f};  // narrow: the feet, not the arms, must be over the stone
  character->Add<HopCharacter>()->Particle = Sparkle(e.Render().LoadSprite("art/props/sparkle.svg"));

  eng::GameObject* look = e.CreateObject("HopPet", character);
  auto* moves = look->Add<HopMoves>();
  eng::GameObject* frame = e.CreateObject("HopPetFrame", look);
  frame->SetLocalPosition({0, -HopManager::kCharacterY, 0});
  const float unit = kPetHeight / (1171 - 43);  // units per pixel of the frame
  int order = kPetOrder;
  for (const PetPart& part : kPet) {
    eng::GameObject* o = e.CreateObject(part.name, frame);
    o->SetLocalPosition({(part.x + part.w / 2 - 500) * unit, (1150 - part.y - part.h / 2) * unit, 0});
    auto* sprite = o->Add<eng::SpriteRenderer>();
    sprite->sprite = e.Render().LoadSprite(std::string("art/pet/") + part.file + ".svg");
    sprite->size = {part.w * unit, part.h * unit};
    sprite->sorting_order = order++;
  }
  eng::GameObject* shadow = e.CreateObject("HopShadow", character);
  shadow->SetLocalPosition({0, 0.02f - HopManager::kCharacterY, 0});
  Solid(*shadow, eng::Solid::Cylinder, {1.0f, 0.02f, 0.7f}, Color::Hex(0x3B2A22, 0.3f), 0)->sorting_order =
      kPetOrder - 1;
  moves->Shadow = shadow;
  moves->Smile = frame->FindChild("MouthSmile");
  moves->Open = frame->FindChild("MouthOpen");
  moves->Sad = frame->FindChild("MouthSad");
  manager.Character = character;
  return character;
}

void BuildWorld(eng::Engine& e, HopManager& manager) {
  manager.Mat = std::make_shared<eng::Material>();
  // Warm and leafy tones that stand out on the blue sea.
  manager.Colorss = {Color::Hex(0xFF9F5A), Color::Hex(0x7BC86C), Color::Hex(0xF27BA8),
                     Color::Hex(0xB58CE0), Color::Hex(0xFF7B6B), Color::Hex(0xB8D86B)};
  manager.Prefab = Platform(manager.Mat);
  manager.Coin = Coin(e.Render().LoadSprite("art/ui/coin.svg"));
  manager.CaseFor = e.CreateObject("HopTrack");
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* limit = e.CreateObject(i == 0 ? "HopLimitLeft" : "HopLimitRight");
    limit->SetPosition({i == 0 ? -kLimit : kLimit, 0, HopManager::kSpacing});
    manager.Limits[i] = limit;
  }
  BuildCharacter(e, manager);
  eng::GameObject* home = e.CreateObject("HopHome");
  home->Add<HomeStone>()->Track = manager.CaseFor;
  eng::GameObject* stone = e.CreateObject("HopHomeStone", home);
  stone->SetPosition({0, -kThick / 2, HopManager::kSpacing});
  StoneLook(*stone, manager.Mat);

  eng::GameObject* sea = e.CreateObject("HopSea");
  sea->SetPosition({0, -3, 60});
  Solid(*sea, eng::Solid::Box, {80, 0.2f, 120}, Color::Hex(0x5AB6E8), 0);
  // Light marks on the water, passing with the track.
  eng::GameObject* waves = e.CreateObject("HopWaves");
  waves->SetPosition({0, -2.88f, 0});
  waves->Add<HopWaves>()->Track = manager.CaseFor;
  for (int i = 0; i < 14; ++i) {
    eng::GameObject* mark = e.CreateObject("Wave", waves);
    const float x = static_cast<float>((i * 7) % 13) - 6;  // spread across, away from the stones' line
    mark->SetLocalPosition({x < 0 ? x - 1.5f : x + 1.5f, 0, i * HopWaves::kStretch / 14});
    Solid(*mark, eng::Solid::Platform, {1.6f, 0.02f, 0.25f}, Color::Hex(0xFFFFFF, 0.55f), 0)->corner_radius =
        0.12f;
  }
  eng::GameObject* camera = e.CreateObject("HopCamera");
  camera->SetPosition({0, 9, -8});
  camera->SetLocalEuler({25, 0, 0});  // down onto the track from behind the character
  auto* cam = camera->Add<eng::Camera>();
  cam->field_of_view = 50;
  auto* sky = camera->Add<HopSky>();
  sky->material = manager.Mat;
  sky->Sea = sea;
}

void BuildScreen(eng::Engine& e, HopManager& manager) {
  eng::GameObject* canvas = content::Canvas(e, "HopCanvas", 10);
  eng::GameObject* drag = content::Group(e, "HopDrag", canvas);
  drag->Add<eng::UIRect>()->size = {eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight};
  drag->Add<eng::TouchZone>()->size = {eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight};
  minigames::BuildStartScreen(
      e, canvas, manager,
      {.prefix = "Hop",
       .icon = "minigames/hop/icon.svg",
       .dim = Color::Hex(0x1F3A5A, 0.45f),
       .title = "Hop",
       .rules = "Press to start, then drag left or right to land on every stone. Grab "
                "the coins and never miss a stone!",
       .hint = "Drag to steer onto the stones!",
       .hint_font_size = 54,
       .hint_y = -620});  // under the pet: the stones ahead stay in sight
}

}  // namespace

void BuildScene(eng::Engine& e) {
  eng::GameObject* manager_object = e.CreateObject("HopManager");
  auto* manager = manager_object->Add<HopManager>();
  manager->MiniGamePanels = minigames::MiniGamePanels();
  manager->HowMuchCoins = 30;
  manager->CollectPoints = 5;
  e.CreateObject("HopPhysics")->Add<eng::PhysicsWorld3D>()->gravity = {0, 0, 0};
  BuildWorld(e, *manager);
  minigames::GameSoundsOfLibrary(e, "HopSounds");  // 0 landing, 1 coin, 2 miss
  BuildScreen(e, *manager);
}

}  // namespace hop
