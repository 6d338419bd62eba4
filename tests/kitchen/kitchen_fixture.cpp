/*
 * Assembles a small kitchen scene and plays a finger on it, one pointer event per stepped frame.
 * Starting the game only registers the scene's builder; LoadKitchen runs it, so prefs, meters and
 * stock written to the stores before that are what the kitchen starts from. The builder fills the
 * camera, pet, food and set pointers, which after a restart are valid again only once the kitchen
 * has been loaded anew. Positions are fractions of the view, so ViewportOf links the objects to
 * the gestures.
 */
#include "kitchen/kitchen_fixture.h"

#include <algorithm>
#include "content/kitchen/kitchen.h"
#include "content/layout.h"
#include "content/pet/pet.h"
#include "content/room_art.h"
#include "widgets/sounds.h"
#include "widgets/widgets.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/render/renderer.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "engine/ui/canvas.h"
#include "rooms/kitchen/food_scriptable.h"
#include "services/ads.h"
#include "services/sound_manager.h"
#include "state/level_manager.h"
#include "state/prefs_save.h"
#include "state/tuning.h"

namespace kitchen_test {

namespace {

namespace tuning = game::tuning;

// In the order of RoomValues (living, kitchen, bathroom, bedroom), since the builder copies them
// by index.
constexpr float kLevelPer[4] = {tuning::kLivingLevelPer, tuning::kKitchenLevelPer, tuning::kBathroomLevelPer,
                                tuning::kBedroomLevelPer};

// The search starts at the object itself, so a canvas counts as inside one; a null object gives
// false.
bool InCanvas(const eng::GameObject* o) {
  for (; o; o = o->Parent())
    if (o->Get<eng::Canvas>()) return true;
  return false;
}

}  // namespace

void KitchenTest::SetUp() {
  // Set before the engine starts, so no host call is answered on its own even during start-up.
  host.mode = game::AnswerMode::Manual;
  StartGame();
  // Marks the tutorial as over. Restart does not come through here, so a value a test has changed
  // is not put back.
  E().Prefs().SetInt("IsTutorial", 1);
  E().Prefs().SetInt("NotFirstLaunch", 1);
}

void KitchenTest::StartGame() {
  engine_host = &host;
  Start();
  // Drops the calls made while starting, so HostCalls reports only what the test caused.
  host.TakeCalls();
  // Scenes are registered with one engine, so every restart has to do this again.
  E().RegisterScene("Kitchen", [this](eng::Engine& e) { BuildKitchenScene(e); });
}

void KitchenTest::Restart() {
  Stop();
  StartGame();
}

void KitchenTest::BuildKitchenScene(eng::Engine& e) {
  eng::GameObject* eye = e.CreateObject("HouseCamera");
  eye->SetPosition({0, 0, -content::kCameraDistance});
  camera = eye->Add<eng::Camera>();
  camera->field_of_view = content::kRoomFieldOfView;

  e.CreateObject("Physics")->Add<eng::PhysicsWorld3D>();

  auto* meters = e.CreateObject("Meters")->Add<ValueManager>();
  // The four entries must exist before the loop writes to them and before Meter or SetMeter index
  // them.
  meters->RoomValues.resize(4);
  for (int m = 0; m < 4; ++m) meters->RoomValues[m].LevelPer = kLevelPer[m];
  e.CreateObject("Level")->Add<LevelManager>();
  e.CreateObject("Wallet")->Add<PrefsSave>();
  e.CreateObject("Ads")->Add<Ads>();
  content::HouseSounds(e);

  kitchen_set = content::RoomSet(e, "KitchenSet");
  content::RoomPicture(e, "KitchenBackground", kitchen_set, "rooms/kitchen.svg", content::kOrderBackground);
  content::RoomPicture(e, "Plates", kitchen_set, "rooms/kitchen_plates.svg", content::kOrderInFront);
  eng::GameObject* kitchen_canvas = content::Canvas(e, "KitchenCanvas", 5);
  eng::GameObject* overlay = content::Canvas(e, "ShopCanvas", 20);
  food = content::BuildKitchen(*kitchen_set, *kitchen_canvas, *overlay);

  eng::GameObject* pet_root = e.CreateObject("Pet");
  content::BuildPet(*pet_root);
  // Read after BuildPet, which puts the controller on the root.
  pet = pet_root->Get<CharacterControll>();
}

void KitchenTest::LoadKitchen() {
  E().LoadScene("Kitchen");
  // The builder must have run before the next line, which uses the pet pointer it sets.
  Step(2);
  // With no RoomManager in the scene, the fixture moves the pet to room 1, the kitchen, and
  // rebuilds the row itself.
  pet->GoToRoom(1);
  FoodManager::CheckFood();
  Step(12);  // the plates grow in and are drawn
}

void KitchenTest::ReenterKitchen() {
  kitchen_set->SetActive(false);
  // A frame passes with the set hidden, so that leaving and coming back are not folded into one
  // step.
  Step();
  kitchen_set->SetActive(true);
  FoodManager::CheckFood();
  Step(12);
}

// Touches only the save store; a kitchen already loaded keeps its live counts until it reads them
// again.
void KitchenTest::StoreStock(int food_index, int count) {
  E().Saves().Save(FoodScriptable::CountKey(food_index), count);
}

int KitchenTest::Stock(int food_index) const {
  return FoodScriptable::Shared()->FoodCollection.at(static_cast<size_t>(food_index)).HowMuch;
}

int KitchenTest::StoredStock(int food_index) const {
  // The default of -1 tells a count that was never saved from a saved 0.
  return E().Saves().Load(FoodScriptable::CountKey(food_index), -1);
}

eng::GameObject* KitchenTest::PlateFood(int place) const {
  return E().Find("FoodPlate" + std::to_string(place));
}

DragFood* KitchenTest::PlateDrag(int place) const {
  eng::GameObject* o = PlateFood(place);
  return o ? o->Get<DragFood>() : nullptr;
}

eng::Vec2 KitchenTest::ViewportOf(eng::GameObject* object) const {
  // Canvas objects are placed in canvas units, so they go through screen pixels: 810 of a 1080
  // wide view gives 0.75. World objects are projected by the camera instead.
  if (InCanvas(object)) {
    eng::Renderer& r = E().Render();
    eng::Vec2 px = r.CanvasToScreen(object->Position());
    return {px.x / static_cast<float>(r.ViewWidth()), px.y / static_cast<float>(r.ViewHeight())};
  }
  eng::Vec3 v = camera->WorldToViewport(object->Position());
  return {v.x, v.y};
}

void KitchenTest::Press(eng::Vec2 at) {
  eng::FrameInput in;
  in.pointer.push_back({eng::PointerEvent::Type::Press, at, 0});
  Step(1, in);
}

void KitchenTest::Move(eng::Vec2 to) {
  eng::FrameInput in;
  in.pointer.push_back({eng::PointerEvent::Type::Move, to, 0});
  Step(1, in);
}

void KitchenTest::Release(eng::Vec2 at) {
  eng::FrameInput in;
  in.pointer.push_back({eng::PointerEvent::Type::Release, at, 0});
  Step(1, in);
}

void KitchenTest::Tap(eng::GameObject* object) {
  // Taken once, so the release falls on the pressed point even if the object moves in between.
  eng::Vec2 at = ViewportOf(object);
  Press(at);
  Release(at);
}

void KitchenTest::DragObject(eng::GameObject* object, eng::Vec2 to, double seconds) {
  eng::Vec2 from = ViewportOf(object);
  Press(from);
  // At least one frame, so a very short drag still moves and the division below is never by zero.
  // With 4 frames the finger stands at 0.25, 0.5, 0.75 and 1 of the way, ending exactly on `to`.
  const int frames = std::max(1, static_cast<int>(seconds / kFrame + 0.5));
  for (int k = 1; k <= frames; ++k) Move(eng::Lerp(from, to, static_cast<float>(k) / frames));
  Release(to);
}

// Running out of time is not reported, so callers check the food's position afterwards.
void KitchenTest::WaitHome(DragFood* drag, double seconds) {
  for (int k = 0; k < static_cast<int>(seconds / kFrame) && (drag->canBack || drag->Dragged); ++k) Step();
}

std::vector<int> KitchenTest::SoundsPlayed() const {
  std::vector<int> heard;
  SoundManager* sounds = SoundManager::instance.get();
  // Goes by the clip each player holds now, playing or not: the order is that of the players, and
  // a reused player shows only its latest sound.
  for (const eng::Ref<eng::AudioSource>& source : sounds->ListOfSources) {
    const std::vector<std::shared_ptr<eng::AudioClip>>& clips = sounds->GlobalSounds->ListOfSounds;
    auto it = std::find(clips.begin(), clips.end(), source->clip);
    if (source->clip && it != clips.end()) heard.push_back(static_cast<int>(it - clips.begin()));
  }
  return heard;
}

std::vector<game::HostCall> KitchenTest::HostCalls(const std::string& method) {
  std::vector<game::HostCall> out;
  // Taking the calls empties the host's record, so those of other methods are lost to a later
  // query.
  for (game::HostCall& c : host.TakeCalls())
    if (c.method == method) out.push_back(std::move(c));
  return out;
}

}  // namespace kitchen_test
