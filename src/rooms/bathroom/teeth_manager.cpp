/*
 * Opens and closes the teeth scene and pays its rewards. The first frame puts the pet in its pose,
 * undresses it and changes the lights; Leave hands the pet, the controls and the lights back to
 * the house and goes to the bathroom. The static entry points reach the live scene through
 * instance and do nothing without one.
 */
#include "rooms/bathroom/teeth_manager.h"

#include "character/character_controll.h"
#include "engine/statics.h"
#include "house/room_manager.h"
#include "house/tutorial_manager.h"
#include "rooms/bathroom/scene_care.h"
#include "services/enum_control.h"
#include "services/instance.h"
#include "services/sound_manager.h"
#include "state/prefs_save.h"
#include "state/value_manager.h"

eng::Ref<TeethManager> TeethManager::instance;

namespace {

eng::StaticReset reset{[] { TeethManager::instance = {}; }};

using namespace game::bath;

constexpr int kTeethPose = 4;
constexpr int kTeethMachine = 1;
constexpr int kTutorialInTeeth = -1, kTutorialAfterTeeth = 5;
constexpr int kRewardCoins = 5;
constexpr double kEffectLife = 7;  // seconds (scaled)

}  // namespace

void TeethManager::OnCreate() {
  // The port slot is filled only when registration succeeds, so an object turned down there does
  // not become the port.
  if (game::RegisterOrRemoveObject(instance, this)) game::Register(TeethPort::slot, this);
}

void TeethManager::OnFirstFrame() {
  ValueManager::isInToilet = true;  // the pet's idle is left alone while it is set
  EnterWithPet(kTeethPose, kTeethMachine);
  WearNothing();
  if (RoomManager* rooms = RoomManager::instance.get()) rooms->EDLights(0);
  if (InFirstRun()) TutorialManager::GoTo(kTutorialInTeeth);
  game::SetActive(Canvas, !InFirstRun());
}

void TeethManager::Unload() {
  if (TeethManager* teeth = instance.get()) teeth->Leave();
}

void TeethManager::Leave() {
  if (leaving_) return;  // a second tap on the way out
  leaving_ = true;
  ValueManager::isInToilet = false;
  if (CharacterControll* pet = Pet()) pet->SetAnimator(kHouseMachine);
  EnumControl::CurrectState = EnumControl::What::None;
  ShowHud(true);
  ShowCareGain();
  // Nothing below uses a member of this object, so the remaining steps do not depend on when the
  // scene is torn down. Keep it that way when adding steps.
  GetEngine().UnloadScene("Teeths");
  SoundManager::PlayGlobal(0);
  RoomManager* rooms = RoomManager::instance.get();
  if (rooms) {
    rooms->RefreshWard();
    rooms->EDLights(1);
  }
  // The room first: entering the bathroom is a step of its own, which the step after the teeth follows.
  if (rooms) rooms->GoToRoom(kBathroom);
  if (InFirstRun()) TutorialManager::GoTo(kTutorialAfterTeeth);
}

void TeethManager::CreatePrefabPart() {
  if (TeethManager* teeth = instance.get()) teeth->Reward();
}

void TeethManager::Reward() {
  if (Prefab) {
    eng::GameObject* effect = GetEngine().Spawn(Prefab, Canvas.get());
    item = effect;
    // Each effect gets its own removal, while item remembers just the latest; two rewards within 7
    // s show both effects.
    GetEngine().Remove(effect, kEffectLife);
  }
  // The coins do not depend on the effect: they are paid even when no Prefab is set.
  if (PrefsSave* wallet = PrefsSave::instance.get()) wallet->AdCoins(kRewardCoins);
}

std::span<const eng::MessageEntry> TeethManager::Messages() const {
  // Static because the returned span only points at the table, which must outlive the call.
  static const eng::MessageEntry kMessages[] = {
      {"Unload", [](eng::Component&, const eng::MessageArg&) { TeethManager::Unload(); }},
  };
  return kMessages;
}
