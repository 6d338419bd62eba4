/*
 * Lets the rides reach the pet and the playground manager without keeping a pointer to either. The
 * pet and hub helpers look their target up through a class-wide instance at the time of the call
 * and do nothing if it is absent, so a ride needs no checks of its own.
 */
#include "rooms/playground/ride_common.h"

#include "character/character_controll.h"
#include "engine/animation/animator.h"
#include "engine/input/input_router.h"
#include "house/room_manager.h"
#include "rooms/playground/play_ground_manager.h"

namespace game::rides {

namespace {
constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;
}

CharacterControll* Pet() {
  RoomManager* rooms = RoomManager::instance.get();
  return rooms ? rooms->Main.get() : nullptr;
}

void PetPlays(const std::string& state, float seconds, int layer) {
  if (CharacterControll* pet = Pet()) pet->PlayAnim(state, seconds, layer, 0);
}

void PetJumps(const std::string& state, int layer) {
  // A layer the pet's animator does not have is skipped: with one layer, a jump on layer 1 does
  // nothing.
  if (CharacterControll* pet = Pet(); pet && pet->Anim && layer < pet->Anim->LayerCount())
    pet->Anim->Play(state, layer);
}

void SetPetLayerWeight(int layer, float weight) {
  if (CharacterControll* pet = Pet(); pet && pet->Anim && layer < pet->Anim->LayerCount())
    pet->Anim->SetLayerWeight(layer, weight);
}

void SetPetSpeed(float speed) {
  if (CharacterControll* pet = Pet(); pet && pet->Anim) pet->Anim->speed = speed;
}

void PetOffTheRide() {
  if (PlayGroundManager* hub = PlayGroundManager::instance.get()) hub->PetOffTheRide();
}

void DismissHint(int ride) {
  PlayGroundManager* hub = PlayGroundManager::instance.get();
  if (hub && ride < static_cast<int>(hub->ListOfPos.size())) hub->ListOfPos[ride].EDTutorial(0);
}

void BackOnTheRide(int ride) {
  if (PlayGroundManager* hub = PlayGroundManager::instance.get()) hub->GoToWhat(ride);
}

eng::Vec2 FingerOnCanvas(eng::Engine& e) {
  const eng::Vec2 at = e.Input().Position();
  return {at.x * kCanvasWidth, at.y * kCanvasHeight};
}

// The flag is held by reference across the wait, so it must outlive the routine. Rides pass a
// member or a static and stop their routines when hidden.
eng::Routine StartGuard(bool& flag) {
  co_await eng::WaitRealtime(kStartGuard);
  flag = true;
}

}  // namespace game::rides
