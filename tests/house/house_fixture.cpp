/*
 * Starts an engine on test data, builds a whole house in code and drives it by finger. SetUp lays
 * small catalogs and pictures over asset paths and registers the scenes, but builds no house yet.
 * LoadHouse loads "Main", which runs BuildHouse and fills the pointers the tests use, so these are
 * null before the first load. BuildHouse reads the catalogs and pictures back to place the
 * creation points, so the overrides must be in place by then. Tests act through Tap and the
 * setters, and read results from the stores, the pet and the creation points.
 */
#include "house/house_fixture.h"

#include <filesystem>
#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/input/touch_zone.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "services/change_items_scriptable.h"
#include "services/room_frame.h"
#include "state/prefs_save.h"
#include "state/time_manager.h"

namespace house_test {
namespace {

using game::RoomFrame;

// The viewBox starts at the rectangle's own corner, so a picture carries its place in the frame:
// Svg(100, 900, 400, 200) yields viewBox "100 900 400 200" with a rect that fills it. The cast
// cuts fractions off, so pass whole numbers.
std::string Svg(float x, float y, float w, float h) {
  auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n(w) + "\" height=\"" + n(h) +
         "\" viewBox=\"" + n(x) + " " + n(y) + " " + n(w) + " " + n(h) + "\"><rect x=\"" + n(x) + "\" y=\"" +
         n(y) + "\" width=\"" + n(w) + "\" height=\"" + n(h) + "\" fill=\"#F6A25B\"/></svg>";
}

// Twin Lamps has two pictures where Lamp has one, which gives the Lamp class two creation points
// in BuildHouse. The sofas cover a free item, one priced in coins and one in diamonds.
const char* const kRoom0 = R"({"classes": [
  {"name": "Sofa", "items": [
    {"name": "Plain Sofa", "art": ["test/sofa.svg"], "price": 0},
    {"name": "Pink Sofa", "art": ["test/sofa_2.svg"], "price": 100},
    {"name": "Royal Sofa", "art": ["test/sofa_2.svg"], "price": 5, "diamonds": true}]},
  {"name": "Lamp", "items": [
    {"name": "Lamp", "art": ["test/lamp_a.svg"], "price": 0},
    {"name": "Twin Lamps", "art": ["test/lamp_a.svg", "test/lamp_b.svg"], "price": 60}]}]})";

// Served for rooms 1, 2 and 3 alike, so a class or item index means the same in all three.
const char* const kRoomOther = R"({"classes": [
  {"name": "Bed", "items": [
    {"name": "Bed", "art": ["test/sofa.svg"], "price": 0},
    {"name": "Big Bed", "art": ["test/sofa_2.svg"], "price": 90}]}]})";

// The class names matter: BuildHouse compares them to choose the attach point, so renaming "Hats"
// would move its point from the head to the body. Empty art occurs both for the "Nothing" items
// and for Apricot, which carries just a tint.
const char* const kRoom4 = R"({"classes": [
  {"name": "Clothes", "items": [
    {"name": "Nothing", "art": []},
    {"name": "T-Shirt", "art": ["test/clothes_1.svg"], "price": 60},
    {"name": "Hoodie", "art": ["test/clothes_2.svg"], "price": 80}]},
  {"name": "Special", "items": [
    {"name": "Nothing", "art": []},
    {"name": "Bee", "art": ["test/special_1.svg", "test/hat.svg"], "price": 10, "diamonds": true}]},
  {"name": "Glasses", "items": [
    {"name": "Nothing", "art": []},
    {"name": "Specs", "art": ["test/glasses.svg"], "price": 60}]},
  {"name": "Hats", "items": [
    {"name": "Nothing", "art": []},
    {"name": "Cap", "art": ["test/hat.svg"], "price": 60}]},
  {"name": "Eyes", "items": [
    {"name": "Plain", "art": ["test/iris_l.svg", "test/iris_r.svg"]},
    {"name": "Stars", "art": ["test/eyes_l.svg", "test/eyes_r.svg"], "price": 60, "hue": [0.3]}]},
  {"name": "Fur", "items": [
    {"name": "Apricot", "art": [], "tint": "#F6A25B"},
    {"name": "Spots", "art": ["test/fur_body.svg", "test/fur_head.svg"], "price": 60, "tint": "#8080FF"}]}]})";

// A controller of still states with these names (each a one-second clip).
std::shared_ptr<eng::AnimatorController> Controller(const std::string& name, std::vector<std::string> states,
                                                    float length = 1, bool loop = true) {
  // No parameters or transitions are added, so nothing in the controller itself leads from one
  // state to another; a test sees the state that game code asked for.
  eng::ControllerDesc desc;
  desc.name = name;
  eng::AnimatorLayer layer;
  layer.name = "Base";
  for (const std::string& s : states) {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = s;
    clip->length = length;
    clip->loop = loop;
    eng::AnimatorState state;
    state.name = s;
    state.clip = clip;
    layer.states.push_back(state);
  }
  desc.layers.push_back(layer);
  return std::make_shared<eng::AnimatorController>(desc);
}

// Parts made with active = false exist and can be wired into the components, but stay hidden until
// something shows them.
eng::GameObject* Child(eng::Engine& e, const std::string& name, eng::GameObject* parent, bool active = true) {
  eng::GameObject* o = e.CreateObject(name, parent);
  o->SetActive(active);
  return o;
}

}  // namespace

// The comparison is evaluated before +=, so a call adds 1 when both its method and its argument
// match exactly, and 0 otherwise.
int RecordingHost::Count(const std::string& method, const std::string& arg) const {
  int n = 0;
  for (const auto& c : calls) n += c.first == method && c.second == arg;
  return n;
}

int RecordingHost::Count(const std::string& method) const {
  int n = 0;
  for (const auto& c : calls) n += c.first == method;
  return n;
}

// The engine starts first because the scene registrations and the preferences below need it
// running. The overrides only have to be there before LoadHouse, when the catalogs and pictures
// are read.
void HouseTest::SetUp() {
  StartEngine();
  assets.overrides["catalog/room0.json"] = kRoom0;
  for (int r : {1, 2, 3}) assets.overrides["catalog/room" + std::to_string(r) + ".json"] = kRoomOther;
  assets.overrides["catalog/room4.json"] = kRoom4;
  assets.overrides["art/test/sofa.svg"] = Svg(100, 900, 400, 200);
  assets.overrides["art/test/sofa_2.svg"] = Svg(100, 900, 400, 200);
  assets.overrides["art/test/lamp_a.svg"] = Svg(700, 800, 100, 300);
  assets.overrides["art/test/lamp_b.svg"] = Svg(900, 800, 100, 300);
  assets.overrides["art/test/hat.svg"] = Svg(420, 60, 160, 120);
  // The body pictures share one rectangle, so swapping clothes or fur changes the picture but not
  // its place.
  for (const char* pet_part : {"clothes_1", "clothes_2", "special_1", "fur_body"})
    assets.overrides["art/test/" + std::string(pet_part) + ".svg"] = Svg(250, 560, 500, 600);
  assets.overrides["art/test/fur_head.svg"] = Svg(180, 80, 640, 560);
  assets.overrides["art/test/glasses.svg"] = Svg(330, 330, 340, 120);
  for (const char* eye : {"iris_l", "eyes_l"})
    assets.overrides["art/test/" + std::string(eye) + ".svg"] = Svg(350, 350, 90, 90);
  for (const char* eye : {"iris_r", "eyes_r"})
    assets.overrides["art/test/" + std::string(eye) + ".svg"] = Svg(560, 350, 90, 90);
  E().RegisterScene("Main", [this](eng::Engine& e) { BuildHouse(e); });
  // "Garden" and "Bedroom2" are left out on purpose of the refusal tests, which tap objects that
  // lead there. The lambda copies the pointer `top`, which stays valid after the loop because it
  // points to a string literal.
  for (const char* top : {"Toilet", "Bathroom", "Teeths", "Birthday", "PlayGround", "Intro", "Shooter"})
    E().RegisterScene(top, [this, top](eng::Engine& e) {
      scenes_built.push_back(top);
      e.CreateObject(std::string(top) + "Root");
    });
  FinishedFirstRun();
}

// The host is set before Start so that the engine comes up with this test's recorder. The recorder
// belongs to the test, so calls kept before a restart are still in it afterwards.
void HouseTest::StartEngine() {
  engine_host = &host;
  Start();
}

// Both flags go to the preferences, not to the saves. A test of the first run sets "IsTutorial"
// back to 0 before LoadHouse.
void HouseTest::FinishedFirstRun() {
  prefs->SetInt("IsTutorial", 1);
  prefs->SetInt("NotFirstLaunch", 1);
}

void HouseTest::LoadHouse() {
  E().LoadScene("Main");
  Step(2);  // the scene comes alive, then its first frame
}

// The engine stops before the folder is emptied, so whatever it writes while closing is deleted
// too. SetUp then starts again from empty stores. scenes_built and the host's calls are not
// cleared here, and the house pointers are stale until the next LoadHouse.
void HouseTest::FreshStart() {
  Stop();
  for (const auto& f : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(f.path());
  SetUp();
}

// The viewport point is worked out once, after the first frame, so the release lands where the
// press did even if the object moves in between. A tap takes three frames in all, which counts
// towards any wait a test measures.
void HouseTest::Tap(eng::GameObject* object) {
  Step();
  eng::Vec3 v = camera->WorldToViewport(object->Position());
  for (auto type : {eng::PointerEvent::Type::Press, eng::PointerEvent::Type::Release}) {
    eng::FrameInput in;
    in.pointer.push_back({type, {v.x, v.y}, 0});
    Step(1, in);
  }
}

// Meters run from 0 to 3, matching the rooms before the wardrobe; at() throws for any other index.
void HouseTest::SetMeter(int m, float value) {
  meters->RoomValues.at(m).Valuee = value;
}

// Reads the save store, while PrefInt below reads the preferences; the same key in one is not seen
// through the other.
int HouseTest::SavedInt(const std::string& key, int fallback) {
  return saves->Load(key, fallback);
}

int HouseTest::PrefInt(const std::string& key) {
  return prefs->GetInt(key, 0);
}

// Looks at the first child alone. A null point, a point with no copy under it and a copy without a
// sprite renderer of its own all give the empty sprite, so a test can't tell these apart by the
// result.
eng::Sprite HouseTest::SpriteAt(eng::GameObject* point) const {
  if (!point || point->ChildCount() == 0) return {};
  auto* r = point->Child(0)->Get<eng::SpriteRenderer>();
  return r ? r->sprite : eng::Sprite{};
}

eng::Sprite HouseTest::MeshTexture(int mesh, const std::string& property) const {
  return pet->Meshes.at(mesh)->material->GetTexture(property);
}

// Replaces the parts left by an earlier load. The order below follows the wiring: the pet comes
// before the rooms that point to it, and the rooms before the meters.
void HouseTest::BuildHouse(eng::Engine& e) {
  room.assign(5, {});

  eng::GameObject* cam = Child(e, "Camera", nullptr);
  camera = cam->Add<eng::Camera>();
  camera->field_of_view = 60;
  cam->SetPosition({0, 0, -10});
  cam->Add<CameraControl>()->time = 0.5f;

  eng::GameObject* fade_obj = Child(e, "Fade", nullptr);
  fade = fade_obj->Add<eng::Animator>();
  // Unscaled time lets the fade run on even when game time is slowed or paused. Its clips last
  // 0.25 s and don't loop, so each one comes to an end.
  fade->update_mode = eng::AnimatorUpdateMode::Unscaled;
  fade->SetController(Controller("Fade", {"Exit", "Enter"}, 0.25f, false));
  fade_obj->Add<BlackControl>()->Anim = fade;

  Child(e, "Wallet", nullptr)->Add<PrefsSave>();
  Child(e, "Time", nullptr)->Add<TimeManager>();

  // The pet, with its attach points and five parts, each with its own material.
  eng::GameObject* pet_obj = Child(e, "Pet", nullptr);
  auto* anim = pet_obj->Add<eng::Animator>();
  pet = pet_obj->Add<CharacterControll>();
  pet->Anim = anim;
  // Controller 0 holds the house poses and the other seven share one set of three states. Tests
  // tell the machines apart by comparing with AnimControllers[0].
  for (int i = 0; i < 8; ++i)
    pet->AnimControllers.push_back(
        i == 0 ? Controller("House",
                            {"Normal_Iddle", "Sad_Iddle", "WcStart", "Kitchen_Iddle", "SleepyKitchenIddle",
                             "DirtyIddle", "Bedroom_Iddle", "SleepIddle", "Light_On", "Normal_Bedroom"})
               : Controller("Machine" + std::to_string(i), {"Idle", "ArrowIddle", "Buy_Iddle"}));
  pet->CharCollection = std::make_shared<CharacterRoomScriptable>();
  // Nine entries, so pose 8, which the wardrobe uses, is the last valid index. The x of the first
  // vector equals the index, which keeps the poses distinct.
  for (int p = 0; p < 9; ++p)
    pet->CharCollection->Rooms.push_back({{static_cast<float>(p), 0, 0}, {}, {1, 1, 1}, "pose"});
  eng::GameObject* head = Child(e, "Head", pet_obj);
  hat_point = Child(e, "HatPoint", head);
  glasses_point = Child(e, "GlassesPoint", head);
  eng::GameObject* body_point = Child(e, "BodyPoint", pet_obj);
  for (int m = 0; m < 5; ++m) {
    auto* mesh = Child(e, "Mesh" + std::to_string(m), pet_obj)->Add<eng::SpriteRenderer>();
    // A material per mesh keeps a texture set on one part from showing on the other four, and lets
    // MeshTexture check them separately.
    mesh->material = std::make_shared<eng::Material>();
    pet->Meshes.push_back(mesh);
  }
  pet->TexSet.resize(4);
  for (int p = 0; p < 3; ++p)
    pet->ListOfParticles.push_back(Child(e, "PetEffect" + std::to_string(p), pet_obj, false));
  eng::GameObject* zone = Child(e, "PetZone", pet_obj);
  zone->Add<eng::TouchZone>()->size = {2, 2};
  pet->Colliders.push_back(zone);
  pet->Pillows = Child(e, "Pillows", pet_obj, false);

  // The house's interface.
  hud = Child(e, "HUD", nullptr);
  for (int c = 0; c < 4; ++c) Child(e, "HudGroup" + std::to_string(c), hud)->Add<eng::CanvasGroup>();
  eng::GameObject* manager = Child(e, "Rooms", nullptr);
  rooms = manager->Add<RoomManager>();
  rooms->HUD = hud;
  rooms->CaseUp = Child(e, "TopBar", nullptr);
  rooms->Main = pet;
  rooms->ChangeItemUI = Child(e, "ItemBrowser", nullptr, false);
  rooms->NameText = Child(e, "ItemName", rooms->ChangeItemUI.get())->Add<eng::Text>();
  for (const char* b : {"SelectedMark", "SelectButton", "BuyButton"})
    rooms->ButtonsState.push_back(Child(e, b, rooms->ChangeItemUI.get(), false));
  rooms->ImgSetBuy = Child(e, "BuyCurrency", rooms->ChangeItemUI.get())->Add<eng::Image>();
  // The sprite numbers here and in the promo lists below are made up; they just have to differ, so
  // that a test can tell which picture was chosen.
  rooms->ImgBuy = {eng::Sprite{101, {10, 10}, {}}, eng::Sprite{102, {10, 10}, {}}};
  rooms->PriceCount = Child(e, "Price", rooms->ChangeItemUI.get())->Add<eng::Text>();
  rooms->Slid = Child(e, "HueSlider", rooms->ChangeItemUI.get(), false)->Add<eng::Slider>();
  // Set here rather than with the rest of the pet because the slider is created after it.
  pet->EyeHueSlider = &rooms->Slid->Object();
  rooms->PromoPanel = Child(e, "PromoPanel", nullptr, false);
  rooms->appImgToDisplay = Child(e, "PromoPicture", rooms->PromoPanel.get())->Add<eng::Image>();
  rooms->appLinks = {"https://store.example/pudge", "https://store.example/kip"};
  rooms->appImgs = {eng::Sprite{201, {1, 1}, {}}, eng::Sprite{202, {1, 1}, {}}};
  rooms->logoImgs = {eng::Sprite{301, {1, 1}, {}}, eng::Sprite{302, {1, 1}, {}}};

  eng::GameObject* meter_obj = Child(e, "Meters", nullptr);
  meters = meter_obj->Add<ValueManager>();
  meters->RoomMng = rooms;
  meters->RoomValues.resize(4);
  for (int m = 0; m < 4; ++m)
    meters->RoomValues[m].Light = Child(e, "MeterLight" + std::to_string(m), meter_obj, false);

  const char* names[5] = {"Living", "Kitchen", "Bathroom", "Bedroom", "Wardrobe"};
  for (int r = 0; r < 5; ++r) {
    Room setup;
    RoomParts& parts = room[r];
    parts.set = Child(e, std::string(names[r]) + "Set", nullptr);
    // The scale lets everything under the set be placed and sized in frame pixels.
    parts.set->SetLocalScale(RoomFrame::kUnitsPerPixel);
    parts.overlay = Child(e, std::string(names[r]) + "Overlay", nullptr);
    parts.overlay->Add<eng::CanvasGroup>()->alpha = 0;
    setup.Roomm = parts.set;
    setup.RoomCaseCanvas = parts.overlay;
    // The wardrobe, room 4, gets no buttons, so its parts.buttons stays null.
    if (r < 4) {
      parts.buttons = Child(e, std::string(names[r]) + "Buttons", parts.overlay);
      Child(e, "AwakeOnly", parts.buttons);
      setup.CanvasRoom.push_back(parts.buttons);
      if (r == 1) {
        parts.second_canvas = Child(e, "KitchenPlates", parts.overlay);
        setup.CanvasRoom.push_back(parts.second_canvas);
      }
    }
    parts.arrange = Child(e, std::string(names[r]) + "Arrange", parts.overlay, false);
    setup.ArrangCanvas.push_back(parts.arrange);
    parts.nav = Child(e, std::string(names[r]) + "Button", hud)->Add<eng::Button>();
    setup.RoomButton = parts.nav;
    // The bathroom has two lights and two fingers, the other rooms one of each.
    for (int l = 0; l < (r == 2 ? 2 : 1); ++l) {
      parts.lights.push_back(Child(e, "Light" + std::to_string(l), parts.overlay, false));
      parts.fingers.push_back(Child(e, "Finger" + std::to_string(l), parts.overlay, false));
    }
    setup.Lights.assign(parts.lights.begin(), parts.lights.end());
    setup.FingerLight.assign(parts.fingers.begin(), parts.fingers.end());
    for (int h = 0; h < 2; ++h) {
      parts.hints.push_back(Child(e, "Hint" + std::to_string(h), parts.overlay, false));
      setup.Tutorials.push_back({{parts.hints.back()}});
    }
    if (r == 0) {
      parts.gift = Child(e, "Gift", parts.set, false);
      setup.GiftObj = parts.gift;
    }
    setup.Assets = ChangeItemsScriptable::ForRoom(r);
    // Buttons, creation points and parts.points get one entry per class in catalog order, so index
    // c means the same class in all of them.
    for (size_t c = 0; c < setup.Assets->Classes.size(); ++c) {
      setup.Buttons.push_back(Child(e, "Class" + std::to_string(c), parts.arrange)->Add<eng::Button>());
      TransformToCreate where;
      std::vector<eng::GameObject*> points;
      if (r == 4) {
        const char* cls = setup.Assets->Classes[c].NameOfClass.c_str();
        std::string n = cls;
        // Clothes, Eyes and Fur fall through to the body point. Special goes to the head with
        // Hats, although Bee's first picture is a piece of clothing.
        points.push_back(n == "Glasses"                    ? glasses_point
                         : (n == "Special" || n == "Hats") ? hat_point
                                                           : body_point);
      } else {
        // A point at the centre of each picture of the class's first item that has the most of them.
        const ClassOfRoom& cls = setup.Assets->Classes[c];
        // The strict comparison keeps the earliest item on a tie. For Lamp, one picture gives way
        // to the two of Twin Lamps, so two points are made.
        const Item* most = &cls.Items[0];
        for (const Item& it : cls.Items)
          if (it.AssetPrefab.size() > most->AssetPrefab.size()) most = &it;
        for (size_t n = 0; n < most->AssetPrefab.size(); ++n) {
          eng::Sprite picture = e.Render().LoadSprite("art/" + most->AssetPrefab[n].name);
          eng::GameObject* p = Child(e, "Point" + std::to_string(c) + "_" + std::to_string(n), parts.set);
          // The sofa's rectangle 100 900 400 200 has its centre at (300, 1000); the twin lamps'
          // centres are (750, 950) and (950, 950).
          p->SetLocalPosition(RoomFrame::LocalPoint(RoomFrame::CentreOf(picture)));
          points.push_back(p);
        }
      }
      for (eng::GameObject* p : points) where.CreatePoint.push_back(p);
      parts.points.push_back(points);
      setup.CreatePoint.push_back(where);
    }
    // The room is stored as a copy, so this must stay after the last change to setup.
    rooms->Rooms.push_back(setup);
  }

  // Room objects the player taps.
  auto room_object = [&](eng::GameObject* set, const std::string& scene, eng::Vec2 frame_px) {
    eng::GameObject* o = Child(e, scene + "Object", set);
    o->SetLocalPosition(RoomFrame::LocalPoint(frame_px));
    // The size is in the set's pixels, unlike the pet's zone of 2 by 2. The three bathroom objects
    // stand 300 apart in x, so their 200-wide zones don't overlap and a tap meets one object.
    o->Add<eng::TouchZone>()->size = {200, 200};
    o->Add<GoToCollider>()->Scene = scene;
    return o;
  };
  toilet = room_object(room[2].set, "Toilet", {200, 1300});
  bath = room_object(room[2].set, "Bathroom", {800, 1300});
  sink = room_object(room[2].set, "Teeths", {500, 1100});
  wardrobe_door = room_object(room[3].set, "Wardrobe", {850, 1000});
  bed = room_object(room[3].set, "Bedroom2", {300, 1200});
  unbuilt = room_object(room[0].set, "Garden", {500, 1300});
}

}  // namespace house_test
