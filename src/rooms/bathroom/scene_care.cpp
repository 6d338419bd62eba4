/*
 * Gives the care scenes their shared steps on the way in and out, and their reading of the finger
 * and the pet. The pet, the room manager and the meters are looked up anew at the call, and a step
 * whose object is absent is skipped. One value lasts between calls: EnterWithPet stores the
 * bathroom meter, and ShowCareGain shows the difference and clears it, so entry must come before
 * the way out.
 */
#include "rooms/bathroom/scene_care.h"

#include "character/character_controll.h"
#include "engine/animation/animator.h"
#include "engine/input/input_router.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/statics.h"
#include "engine/store/pref_store.h"
#include "house/house_notes.h"
#include "house/house_state.h"
#include "house/room_manager.h"
#include "services/enum_control.h"
#include "services/instance.h"
#include "state/value_manager.h"

namespace game::bath {

namespace {
constexpr int kWaterproofClasses = 4;  // wardrobe classes 0..3: clothes, glasses, hats, costumes
float meter_at_entry = -1;             // the bathroom meter when the scene opened; -1 outside one
eng::StaticReset reset{[] { meter_at_entry = -1; }};

// The bathroom meter; -1 in a scene without the house's meters.
float BathroomMeter() {
  return ValueManager::instance ? game::Meter(kBathroom) : -1;
}
}  // namespace

CharacterControll* Pet() {
  if (RoomManager* rooms = RoomManager::instance.get())
    if (CharacterControll* pet = rooms->Main.get()) return pet;
  // Reached without a house, and also when the house has no pet set in Main.
  return eng::Current().FindComponent<CharacterControll>();
}

eng::Animator* PetAnimator() {
  CharacterControll* pet = Pet();
  return pet ? pet->Anim.get() : nullptr;
}

bool InFirstRun() {
  // A store that lacks the key yields the default 0, so a fresh install counts as the first run.
  return eng::Current().Prefs().GetInt("IsTutorial", 0) == 0;
}

void ShowHud(bool shown) {
  if (RoomManager* rooms = RoomManager::instance.get()) SetActive(rooms->HUD, shown);
}

void EnterWithPet(int pose, int machine) {
  if (CharacterControll* pet = Pet()) {
    pet->GoToRoom(pose);
    pet->SetAnimator(machine);
  }
  ShowHud(false);
  if (RoomManager* rooms = RoomManager::instance.get()) rooms->DisableRooms();
  meter_at_entry = BathroomMeter();
}

void ShowCareGain() {
  // The value -1 means no visit is being measured, so nothing is shown then. A visit that takes
  // the meter from 40 to 65 shows 25.
  if (meter_at_entry >= 0) game::ShowGain(kBathroom, BathroomMeter() - meter_at_entry);
  // Clearing it keeps a second call before the next entry from showing the same gain again.
  meter_at_entry = -1;
}

void BackInBathroom() {
  if (CharacterControll* pet = Pet()) {
    pet->SetAnimator(kHouseMachine);
    pet->GoToRoom(kBathroom);
  }
  EnumControl::CurrectState = EnumControl::What::None;
  ShowHud(true);
  ShowCareGain();
  RoomManager* rooms = RoomManager::instance.get();
  // kBathroom serves as an index below, so the list must be longer than it. With a shorter list
  // the pet and controls are already back, and just the set and overlay are left out.
  if (!rooms || static_cast<int>(rooms->Rooms.size()) <= kBathroom) return;
  SetActive(rooms->Rooms[kBathroom].Roomm, true);
  SetActive(rooms->Rooms[kBathroom].RoomCaseCanvas, true);
}

void WearNothing() {
  if (RoomManager* rooms = RoomManager::instance.get())
    for (int cls = 0; cls < kWaterproofClasses; ++cls) rooms->CreateWard(cls, 0, true);
}

void ShowFromStart(const eng::ObjectRef& object) {
  eng::GameObject* o = object.get();
  if (!o) return;
  o->SetActive(true);
  if (auto* anim = o->Get<eng::Animator>()) anim->Restart();
}

eng::Camera* CameraOr(const eng::Ref<eng::Camera>& camera) {
  if (eng::Camera* c = camera.get()) return c;
  return eng::Camera::Main();
}

eng::Vec2 FingerPixels(eng::Engine& engine) {
  const eng::Vec2 at = engine.Input().Position();
  const eng::Renderer& view = engine.Render();
  // The position is a fraction of the view: 0.5 and 0.25 in a view of 1000 by 800 become pixels
  // 500 and 200.
  return {at.x * static_cast<float>(view.ViewWidth()), at.y * static_cast<float>(view.ViewHeight())};
}

eng::Vec3 FingerAtDepth(const eng::Camera& camera, eng::Engine& engine, float depth) {
  const eng::Vec2 px = FingerPixels(engine);
  return camera.ScreenToWorld({px.x, px.y, depth});
}

void AddPetLayerWeight(int layer, float amount) {
  if (eng::Animator* anim = PetAnimator(); anim && layer < anim->LayerCount())
    anim->SetLayerWeight(layer, anim->LayerWeight(layer) + amount);
}

void SetPetLayerWeight(int layer, float weight) {
  if (eng::Animator* anim = PetAnimator(); anim && layer < anim->LayerCount())
    anim->SetLayerWeight(layer, weight);
}

}  // namespace game::bath
