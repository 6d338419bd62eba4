/*
 * Runs one toilet visit and the screen the player drags during it. The first frame prepares the
 * pet and the house and picks one of two start clips; later frames feed the bathroom meter until
 * it reaches its target and calls Unload, which the "Unload" message can also reach.
 * ValueManager::isInToilet ties the two classes together: DragDoor takes presses and moves only
 * while it is true. Unload clears it, restores the house and sends the screen back to where its
 * own first frame found it.
 */
#include "rooms/bathroom/toilet.h"

#include <algorithm>

#include "character/character_controll.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "house/house_state.h"
#include "house/room_manager.h"
#include "house/tutorial_manager.h"
#include "rooms/bathroom/scene_care.h"
#include "services/enum_control.h"
#include "services/sound_manager.h"
#include "state/value_manager.h"

namespace {

using namespace game::bath;

constexpr int kToiletPose = 4;
constexpr int kToiletMachine = 1;
constexpr float kTarget = 60, kFirstRunTarget = 40;  // bathroom meter points
constexpr float kRiseShare = 1.5f;                   // the meter gets frame time / this, times its add rate
constexpr int kSecondStateFrom = 50;
constexpr int kTutorialInToilet = 6, kTutorialAfterToilet = 8;

eng::Animator* ScreenAnimator(::DragDoor* door) {
  return door ? door->Object().Get<eng::Animator>() : nullptr;
}

}  // namespace

// --- Toilet -----------------------------------------------------------------------------------------

void Toilet::OnFirstFrame() {
  IsCalledUnload = false;
  EnumControl::CurrectState = EnumControl::What::None;
  ValueManager::isInToilet = true;

  EnterWithPet(kToiletPose, kToiletMachine);
  CharacterControll* pet = Pet();
  // Unload undoes this with SetLayerOnChar(0), and EDLights(0) below with EDLights(1); a change to
  // either needs its counterpart there.
  if (pet) pet->SetLayerOnChar(1);

  if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayBathroom(0, 0);
  WearNothing();
  RoomManager* rooms = RoomManager::instance.get();
  if (rooms) rooms->EDLights(0);
  if (InFirstRun()) TutorialManager::GoTo(kTutorialInToilet);
  if (rooms) rooms->DisableGift();

  FindScreen();
  if (rooms) rooms->SetTutorialFinish(0);

  randomvalue = GetEngine().Rng().Range(0, 100);
  // The draw is split in half: 49 plays "WcGoStart", 50 plays "WcGoStart2".
  IsSecondState = randomvalue >= kSecondStateFrom;
  if (pet) pet->PlayAnim(IsSecondState ? "WcGoStart2" : "WcGoStart", 0, 0, 0);
}

void Toilet::FindScreen() {
  eng::GameObject* screen = GetEngine().Find("Paravannn");
  // Inside Toilet the plain name DragDoor means the member, so the type needs the leading ::.
  auto* door = screen ? screen->Get<::DragDoor>() : nullptr;
  if (!door) {
    GetEngine().LogLine("Cannot Find Paravan");
    return;
  }
  DragDoor = door;
  door->Cam = cam;
  // A press on the screen and Unload both switch this animator off, so it is switched on and
  // restarted here.
  if (eng::Animator* anim = ScreenAnimator(door)) {
    anim->SetEnabled(true);
    anim->Restart();
  }
}

void Toilet::OnFrame() {
  ValueManager* meters = ValueManager::instance.get();
  if (!meters || static_cast<int>(meters->RoomValues.size()) <= kBathroom) return;
  const float target = InFirstRun() ? kFirstRunTarget : kTarget;
  if (meters->RoomValues[kBathroom].Valuee < target) {
    // A frame of 0.03 s passes 0.02. The target is tested before adding, so the scene closes on
    // the frame after the meter gets there.
    meters->AddPerSecRoom(static_cast<float>(GetEngine().Time().delta) / kRiseShare, kBathroom);
    return;
  }
  if (!IsCalledUnload) Unload();
}

void Toilet::Unload() {
  if (IsCalledUnload) return;  // the exit control and the full meter may both ask
  // Set before anything else, so a second request arriving during the closing steps returns at
  // once.
  IsCalledUnload = true;
  ValueManager::isInToilet = false;
  BackInBathroom();
  CharacterControll* pet = Pet();
  GetEngine().UnloadScene("Toilet");
  SoundManager::PlayGlobal(0);

  if (RoomManager* rooms = RoomManager::instance.get()) {
    rooms->RefreshWard();
    rooms->EDLights(1);
  }
  if (pet) {
    pet->DisableAllPart();
    pet->SetLayerOnChar(0);
  }
  if (InFirstRun()) TutorialManager::GoTo(kTutorialAfterToilet);

  if (ValueManager* meters = ValueManager::instance.get()) meters->SetDirty(true);
  if (pet) pet->DirtyTex(0);

  // The screen may be missing (or already gone): then there is nothing to put back.
  if (::DragDoor* door = DragDoor.get()) {
    // The animator goes off first, so that it cannot keep driving the screen once it is back in
    // place.
    if (eng::Animator* anim = ScreenAnimator(door)) anim->SetEnabled(false);
    door->GoToStartPos();
  }
}

std::span<const eng::MessageEntry> Toilet::Messages() const {
  static const eng::MessageEntry kMessages[] = {eng::Message("Unload", &Toilet::Unload)};
  return kMessages;
}

// --- DragDoor ---------------------------------------------------------------------------------------

void DragDoor::OnFirstFrame() {
  StartPos = Object().Position();
}

void DragDoor::GoToStartPos() {
  Object().SetPosition(StartPos);
}

void DragDoor::OnPress(const eng::Touch&) {
  if (!ValueManager::isInToilet) return;
  eng::Camera* camera = CameraOr(Cam);
  if (!camera) return;
  // Otherwise the animation and the finger could both set the position.
  if (auto* anim = Object().Get<eng::Animator>()) anim->SetEnabled(false);
  screenPoint = camera->WorldToScreen(Object().Position());
  // Keeps the grabbed spot under the finger: screen at x 5, finger at 4.6, offset 0.4. With the
  // finger at 5.1 OnFrame asks for 5.5; at 7 it asks for 7.4 and gets the default limit 7.07.
  offset = Object().Position() - FingerAtDepth(*camera, GetEngine(), screenPoint.z);
  Drag = true;
}

void DragDoor::OnFrame() {
  if (!ValueManager::isInToilet || !Drag) return;
  eng::Camera* camera = CameraOr(Cam);
  if (!camera) return;
  // Uses the depth stored at the press, so the finger is measured on the same plane as the offset.
  const float x = FingerAtDepth(*camera, GetEngine(), screenPoint.z).x + offset.x;
  const eng::Vec3 at = Object().Position();
  Object().SetPosition({std::clamp(x, MinPos, MaxPos), at.y, at.z});
}

void DragDoor::OnRelease(const eng::Touch&) {
  Drag = false;
}
