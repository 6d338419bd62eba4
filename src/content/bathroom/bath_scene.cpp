// "Bathroom": the pet in a big tub, foam bubbles over it, the soap on its dish at the left of the rim, the
// hand shower on its hook at the top right (or, one bath in three or so, a bucket of water first), the
// temperature switch and the bath's controls. See bath_panels.cpp for the soap pop-up and the overlays.
//
// The scene is laid out in the house's frame (content/layout.h) and drawn by the house camera: the pet
// takes its bath pose (5) there. Everything that touches (soap, bubbles, drops, the drop catcher) is on
// the pet's plane z = 0, so that their spheres meet.
#include <array>
#include <string>

#include "character/character_room_scriptable.h"
#include "content/bathroom/bath_parts.h"
#include "content/bathroom/scene_parts.h"
#include "content/layout.h"
#include "content/pet/pet.h"
#include "content/room_art.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/input/touch_zone.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/physics/rigid_body_3d.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/slider.h"
#include "rooms/bathroom/bathroom.h"
#include "rooms/bathroom/bubble.h"
#include "rooms/bathroom/destroy_water_drops.h"
#include "rooms/bathroom/drag_shower.h"
#include "rooms/bathroom/drag_soap.h"
#include "services/room_frame.h"

namespace content::bathroom {

namespace {

using P = eng::AnimatedProperty;

constexpr int kBathPose = 5;
constexpr float kGravity = 30;  // m/s²: drops from the shower reach the water in about half a second

// Sorting orders (content/layout.h): the tub's back behind the pet, the foam and drops over it, the tub's
// front over them, then the soap and the shower.
constexpr int kOrderTubBack = kOrderBehindPet + 10;
constexpr int kOrderFoam = 90, kOrderDrops = 95;
constexpr int kOrderTubFront = kOrderInFront;
constexpr int kOrderDish = kOrderInFront + 10, kOrderSoap = kOrderInFront + 20;
constexpr int kOrderShower = kOrderInFront + 30, kOrderSpray = kOrderInFront + 25;
constexpr int kOrderBucket = kOrderInFront + 30;

// The foam: bubbles laid on the pet in its rig's frame (pixels of the 1000 x 1200 frame, y down), two
// rig pixels to a unit of the bubble's own scale.
constexpr float kFoamUnit = 2;
struct BubbleSpot {
  float x, y, size;  // rig pixels; size in foam units
};
constexpr std::array<BubbleSpot, 18> kFoam{{
    {500, 96, 62},
    {420, 118, 54},
    {585, 116, 56},
    {350, 160, 46},
    {655, 158, 48},
    {460, 70, 42},
    {545, 66, 38},
    {262, 300, 48},
    {742, 300, 50},
    {290, 420, 42},
    {715, 425, 44},
    {330, 690, 56},
    {672, 690, 58},
    {500, 712, 60},
    {410, 730, 50},
    {592, 732, 52},
    {250, 740, 44},
    {752, 742, 46},
}};

// Bubble materials, one per soap: white, rose, mint, lavender, butter.
constexpr std::array<uint32_t, kSoapCount> kFoamTints{0xFFFFFF, 0xFFB3C6, 0xA8EBCF, 0xD2C2F5, 0xFFE7A0};
const char* const kTintProperty = "_Color";

// The hand shower hangs on a rail above the pet: one unit of the rail is kRailUnit world units, and the
// shower's height on it stays within DragShower's 0.058..0.077 while it is held.
constexpr float kRailUnit = 12;
constexpr eng::Vec2 kRailOrigin{540, 603};         // frame pixels
constexpr eng::Vec3 kShowerRest{0.16f, 0.07f, 0};  // rail units: on the hook at the top right
constexpr float kShowerWidth = 230;                // frame pixels

// The soap's holder: one unit is kSoapUnit world units, so the soap glides home at 0.25 units a second
// (about 530 frame pixels a second).
constexpr float kSoapUnit = 12;
constexpr eng::Vec2 kDish{170, 1300};  // frame pixels: the basket hooked on the tub's front, left
constexpr float kSoapWidth = 190;      // frame pixels
constexpr float kSoapReach = 62;       // frame pixels: the soap's trigger radius
constexpr float kDropRadius = 9;       // frame pixels

float Px(float pixels) {
  return pixels * kWorldPerPixel;
}

// --- the foam -------------------------------------------------------------------------------------

void BuildFoam(eng::Engine& e, Bathroom& bath) {
  const RoomCurrect pose = PetPoses()->Rooms[kBathPose];
  eng::GameObject* foam = e.CreateObject("Foam");
  foam->SetPosition(pose.Position);
  foam->SetLocalScale(pose.Scale.x / game::kPetPixelsPerUnit * kFoamUnit);
  eng::Sprite picture = e.Render().LoadSprite("art/bathroom/foam_puff.svg");
  for (size_t n = 0; n < kFoam.size(); ++n) {
    const BubbleSpot& spot = kFoam[n];
    eng::GameObject* o = e.CreateObject("Bubble" + std::to_string(n), foam);
    o->SetLocalPosition({(spot.x - 500) / kFoamUnit, (1150 - spot.y) / kFoamUnit, 0});
    o->SetLocalScale(spot.size);
    auto* mesh = o->Add<eng::SpriteRenderer>();
    mesh->sprite = picture;
    mesh->size = {1.15f, 1};  // the puff's proportions
    mesh->sorting_order = kOrderFoam;
    mesh->tint_property = kTintProperty;
    mesh->material = bath.ListOfColors[0];
    mesh->SetEnabled(false);
    auto* trigger = o->Add<eng::SphereCollider3D>();
    trigger->is_trigger = true;
    trigger->radius = 0.45f;
    trigger->SetEnabled(false);
    bath.ListOfBubbles.push_back(o->Add<Bubble>());
  }
}

// --- the soap -------------------------------------------------------------------------------------

// One bar of soap, as the holder keeps it: its picture, shadow, touch zone, trigger, a squish when let go
// and the bubble sounds.
eng::Template Soap(int soap, eng::ObjectRef look_at) {
  return {"Soap", [soap, look_at](eng::GameObject& root) {
            eng::Engine& e = root.GetEngine();
            const float unit = kWorldPerPixel / kSoapUnit;  // soap units per frame pixel
            eng::SpriteRenderer* shadow = WorldPicture(e, "SoapShadow", &root, "food/food_shadow.svg",
                                                       {0, -40 * unit, 0}, 170 * unit, kOrderSoap - 1);
            shadow->color = {1, 1, 1, 0.8f};
            WorldPicture(e, "SoapBar", &root, SoapArt(soap), {}, kSoapWidth * unit, kOrderSoap);
            auto* zone = root.Add<eng::TouchZone>();
            zone->size = {kSoapWidth * unit * 1.2f, kSoapWidth * unit};
            zone->sorting_order = kOrderSoap;
            auto* trigger = root.Add<eng::SphereCollider3D>();
            trigger->is_trigger = true;
            trigger->radius = kSoapReach * unit;

            auto* drag = root.Add<DragSoap>();
            drag->Shadow = shadow;
            drag->LookAtObject = look_at;
            drag->RotationSave = e.CreateObject("SoapTurn", &root);
            std::shared_ptr<eng::AudioClip> foam = e.Audio().LoadClip("sounds/bath_foam.wav");
            for (int s = 0; s < 3; ++s) {
              auto* source = e.CreateObject("SoapSound" + std::to_string(s), &root)->Add<eng::AudioSource>();
              source->clip = foam;
              source->volume = 0.7f;
              drag->AudioSrcs.push_back(source);
            }
            // "None" at rest and while dragged; "Play": the bar squishes when let go.
            drag->Anim = Animate(
                root,
                MakeMachine(
                    "Soap",
                    {{"None", MakeClip("None", 0, false, {{"SoapBar", P::Scale, {{0, 1}}}})},
                     {"Play",
                      MakeClip("Play", 0.35f, false,
                               {{"SoapBar", P::ScaleX, {{0, 1}, {0.1f, 1.15f}, {0.22f, 0.95f}, {0.35f, 1}}},
                                {"SoapBar", P::ScaleY, {{0, 1}, {0.1f, 0.85f}, {0.22f, 1.05f}, {0.35f, 1}}}}),
                      "None"}}));
          }};
}

// The soap area: the dish slides up onto the rim; the holder on it keeps the soap in use.
void BuildSoapArea(eng::Engine& e, Bathroom& bath) {
  eng::GameObject* area = e.CreateObject("SoapArea");
  area->SetPosition(RoomPoint(kDish.x, kDish.y));
  eng::GameObject* tray =
      &WorldPicture(e, "SoapTray", area, "bathroom/soap_dish.svg", {}, Px(250), kOrderDish)->Object();
  eng::GameObject* holder = e.CreateObject("SoapHolder", tray);
  holder->SetLocalPosition({0, Px(44), 0});
  holder->SetLocalScale(kSoapUnit);
  bath.CaseForSoap = holder;
  const float rest = area->LocalPosition().y;
  Animate(
      *area,
      MakeMachine(
          "SoapArea",
          {{"Enter",
            MakeClip("Enter", 0.45f, false,
                     {{"", P::PositionY, {{0, rest - Px(260)}, {0.3f, rest + Px(14)}, {0.45f, rest}}}})}}));

  eng::GameObject* look = e.CreateObject("SoapLook");
  look->SetPosition({0, Px(420), 8});  // behind the pet's chest: the bar leans toward the pet
  auto prefabs = std::make_shared<TemplateScriptable>();
  for (int soap = 0; soap < kSoapCount; ++soap) prefabs->Prefabss.push_back(Soap(soap, look));
  bath.SoapPrefabs = prefabs;
}

// --- the shower -----------------------------------------------------------------------------------

eng::ParticleSystem* Effect(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                            const std::string& art, int order) {
  auto* ps = e.CreateObject(name, parent)->Add<eng::ParticleSystem>();
  if (!art.empty()) ps->sprite = e.Render().LoadSprite("art/" + art);
  ps->sorting_order = order;
  ps->play_on_activate = false;
  ps->looping = true;
  ps->burst = 0;
  return ps;
}

eng::Template Drop() {
  return {"Drop", [](eng::GameObject& root) {
            eng::Engine& e = root.GetEngine();
            root.SetTag("Water");
            WorldPicture(e, "DropPicture", &root, "props/drop.svg", {}, Px(26), kOrderDrops);
            auto* body = root.Add<eng::RigidBody3D>();
            body->mass = 0.05f;
            body->freeze_rotation_x = body->freeze_rotation_y = body->freeze_rotation_z = true;
            root.Add<eng::SphereCollider3D>()->radius = Px(kDropRadius);
          }};
}

void BuildShowerHead(eng::Engine& e, eng::GameObject& set, DragShower& shower) {
  // The head's own scale undoes the rail's: under it, units are world units again. The picture hangs
  // from the nozzle, which is the object's origin: the drops start there.
  eng::GameObject& head = shower.Object();
  eng::SpriteRenderer* picture = WorldPicture(e, "ShowerPicture", &head, "bathroom/shower_head.svg", {},
                                              Px(kShowerWidth), kOrderShower, {0.42f, 0.06f});
  auto* zone = head.Add<eng::TouchZone>();
  zone->size = picture->WorldSize() * 1.1f;
  zone->offset = {Px(20), Px(150)};
  zone->sorting_order = kOrderShower;

  // The water: the spray, and with it (its children 0 and 1) a mist and splashes.
  eng::ParticleSystem* spray = Effect(e, "Spray", &head, "props/drop.svg", kOrderSpray);
  spray->rate = 70;
  spray->lifetime = {0.4f, 0.6f};
  spray->speed = {Px(800), Px(1200)};
  spray->direction = {0, -1, 0};
  spray->spread_degrees = 34;
  spray->gravity = {0, -Px(1600), 0};
  spray->start_size = {Px(22), Px(34)};
  spray->end_size = 0.8f;
  spray->spin = {0, 0};
  spray->start_color = eng::Color::Hex(0xD9F1FC, 0.9f);
  spray->emit_box = {Px(40), 0, 0};
  eng::ParticleSystem* mist = Effect(e, "Mist", &spray->Object(), "props/bubble.svg", kOrderSpray - 1);
  mist->rate = 10;
  mist->lifetime = {0.4f, 0.7f};
  mist->speed = {Px(200), Px(400)};
  mist->direction = {0, -1, 0};
  mist->spread_degrees = 60;
  mist->gravity = {};
  mist->start_size = {Px(16), Px(30)};
  mist->start_color = eng::Color::Hex(0xFFFFFF, 0.6f);
  eng::ParticleSystem* splash = Effect(e, "Splash", &spray->Object(), "props/drop.svg", kOrderSpray);
  splash->rate = 12;
  splash->lifetime = {0.2f, 0.35f};
  splash->speed = {Px(250), Px(450)};
  splash->spread_degrees = 160;
  splash->gravity = {0, -Px(1200), 0};
  splash->start_size = {Px(8), Px(14)};
  splash->start_color = eng::Color::Hex(0xBFE6F8, 0.9f);
  shower.EffWater = &spray->Object();
  spray->Object().SetActive(false);

  // Drips run with the water, steam with hot water only.
  eng::ParticleSystem* drips = Effect(e, "Drips", &head, "props/drop.svg", kOrderSpray);
  drips->rate = 4;
  drips->lifetime = {0.5f, 0.8f};
  drips->speed = {Px(40), Px(80)};
  drips->direction = {0, -1, 0};
  drips->spread_degrees = 20;
  drips->gravity = {0, -Px(1200), 0};
  drips->start_size = {Px(12), Px(16)};
  drips->start_color = eng::Color::Hex(0xA9DCF3);
  eng::ParticleSystem* steam = Effect(e, "Steam", &head, "bathroom/steam.svg", kOrderSpray + 1);
  steam->Object().SetLocalPosition({0, -Px(300), 0});
  steam->rate = 5;
  steam->lifetime = {1.0f, 1.6f};
  steam->speed = {Px(60), Px(120)};
  steam->direction = {0, 1, 0};
  steam->spread_degrees = 50;
  steam->gravity = {0, Px(30), 0};
  steam->start_size = {Px(80), Px(130)};
  steam->end_size = 1.6f;
  steam->start_color = eng::Color::Hex(0xFFFFFF, 0.55f);
  steam->emit_box = {Px(200), Px(120), 0};
  shower.OtherEff = {drips, steam};

  auto* sound = head.Add<eng::AudioSource>();
  sound->volume = 0.6f;
  shower.AudioSrc = sound;
  shower.ListOfClips = {e.Audio().LoadClip("sounds/bath_shower.wav"),
                        e.Audio().LoadClip("sounds/bath_water.wav"),
                        e.Audio().LoadClip("sounds/bath_freeze.wav")};

  shower.CaseForWater = e.CreateObject("Drops", &set);
  shower.PrefabWater = Drop();
}

// The set-up with the soap and the shower: the shower's rail and hook, and its temperature switch (a
// canvas under this set, whose own transform stays the identity, so its widgets stand in canvas units).
eng::GameObject* BuildShowerSet(eng::Engine& e, const BathPanels& panels) {
  eng::GameObject* set = e.CreateObject("ShowerSet");
  WorldPicture(e, "ShowerHook", set, "bathroom/shower_hook.svg",
               RoomPoint(kRailOrigin.x, kRailOrigin.y) +
                   eng::Vec3{kShowerRest.x * kRailUnit, Px(70) + kShowerRest.y * kRailUnit, 0},
               Px(120), kOrderShower - 2);
  eng::GameObject* rail = e.CreateObject("ShowerRail", set);
  rail->SetPosition(RoomPoint(kRailOrigin.x, kRailOrigin.y));
  rail->SetLocalScale(kRailUnit);
  eng::GameObject* head = e.CreateObject("HandShower", rail);
  head->SetLocalPosition(kShowerRest);
  head->SetLocalScale(1 / kRailUnit);
  auto* shower = head->Add<DragShower>();
  BuildShowerHead(e, *set, *shower);
  shower->Slid = BuildTemperatureSwitch(e, *set);
  shower->WaterEffUI = panels.shine;
  shower->FrozenUI = panels.frost;
  return set;
}

// The other set-up: a bucket tips water over the pet (the pet's "Shower_Bucket" ends it). The bucket turns
// about its handle; the water leaves its lip onto the pet's head while it is tipped.
eng::GameObject* BuildBucketSet(eng::Engine& e) {
  eng::GameObject* set = e.CreateObject("BucketSet");
  eng::GameObject* pivot = e.CreateObject("BucketPivot", set);
  pivot->SetPosition(RoomPoint(360, 400));
  WorldPicture(e, "Bucket", pivot, "bathroom/bucket.svg", {Px(40), Px(20), 0}, Px(260), kOrderBucket);
  Animate(
      *pivot,
      MakeMachine(
          "Bucket",
          {{"Pour",
            MakeClip("Pour", 2.4f, false,
                     {{"", P::RotationZ, {{0, 0}, {0.15f, 8}, {0.5f, -105}, {1.6f, -105}, {2.1f, 0}}}})}}));

  eng::ParticleSystem* pour = Effect(e, "BucketPour", set, "props/drop.svg", kOrderSpray);
  pour->Object().SetPosition(RoomPoint(470, 420));
  pour->rate = 90;
  pour->lifetime = {0.4f, 0.6f};
  pour->speed = {Px(350), Px(650)};
  pour->direction = {0.35f, -1, 0};
  pour->spread_degrees = 36;
  pour->gravity = {0, -Px(2200), 0};
  pour->start_size = {Px(28), Px(44)};
  pour->start_color = eng::Color::Hex(0xCFEFFC, 0.95f);
  pour->emit_box = {Px(30), Px(10), 0};
  pour->play_on_activate = true;
  eng::GameObject* water = e.CreateObject("BucketWater", set);
  pour->Object().SetParent(water);
  Animate(*water,
          MakeMachine("Water",
                      {{"Pour", MakeClip("Pour", 2.4f, false,
                                         {{"BucketPour", P::Active, {{0, 0}, {0.45f, 1}, {1.7f, 0}}}})}}));
  return set;
}

}  // namespace

void BuildBath(eng::Engine& e) {
  e.CreateObject("BathPhysics")->Add<eng::PhysicsWorld3D>()->gravity = {0, -kGravity, 0};

  eng::GameObject* room = RoomSet(e, "BathRoom");
  RoomPicture(e, "BathWall", room, "bathroom/bath_wall.svg", kOrderBackground);
  RoomPicture(e, "TubBack", room, "bathroom/tub_back.svg", kOrderTubBack);
  RoomPicture(e, "TubFront", room, "bathroom/tub_front.svg", kOrderTubFront);

  auto* bath = e.CreateObject("Bath")->Add<Bathroom>();
  for (uint32_t tint : kFoamTints) {
    auto material = std::make_shared<eng::Material>();
    material->SetColor(kTintProperty, eng::Color::Hex(tint));
    bath->ListOfColors.push_back(material);
  }
  bath->Prices = {0, 20, 30, 50, 80};

  BuildFoam(e, *bath);
  BuildSoapArea(e, *bath);

  // The drop catcher on the water: shown while the shower runs and a second after.
  eng::GameObject* catcher = e.CreateObject("DropCatcher");
  catcher->SetPosition(RoomPoint(540, 1190));
  auto* water = catcher->Add<eng::BoxCollider3D>();
  water->is_trigger = true;
  water->size = {Px(1000), Px(50), 2};
  catcher->Add<DestroyWaterDrops>();
  catcher->SetActive(false);
  bath->CollDestroy = catcher;

  BathPanels panels = BuildBathPanels(e, *bath);
  bath->Objects = {BuildShowerSet(e, panels), BuildBucketSet(e)};
}

}  // namespace content::bathroom
