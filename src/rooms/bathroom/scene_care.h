// What the bath, teeth and toilet scenes share: the house's pet and controls as they find them, and the
// small steps each of them takes on the way in and out.
#pragma once

#include "engine/engine.h"
#include "services/house_rooms.h"

class CharacterControll;

namespace eng {
class Animator;
class Camera;
}  // namespace eng

namespace game::bath {

using game::house_rooms::kBathroom;  // the room and its need meter
using game::house_rooms::kHouseMachine;

// The house's pet (RoomManager::Main), or the first one in the scenes; nullptr without one.
CharacterControll* Pet();
eng::Animator* PetAnimator();

// The first run is still under way ("IsTutorial" of the PrefStore is 0).
bool InFirstRun();

// The house's main controls (RoomManager::HUD) shown or hidden; nothing without a house.
void ShowHud(bool shown);
// On the way in: the pet in the scene's pose and state machine, the house's controls and rooms hidden
// (the scene draws its own set).
void EnterWithPet(int pose, int machine);
// With the house's controls back: what the visit added to the bathroom meter, risen from its icon.
void ShowCareGain();
// On the way out of the bath or the toilet: the pet back in the bathroom on the house's state machine,
// the house free again (UI state None), its controls and the bathroom's set and overlay shown.
void BackInBathroom();
// The pet wears item 0 of the wardrobe classes 0 to 3 (nothing that could get wet).
void WearNothing();

// Shows an object and starts its animation from its first state, as a panel does when it opens.
void ShowFromStart(const eng::ObjectRef& object);
// The camera a drag is measured with: the authored one, else the main camera.
eng::Camera* CameraOr(const eng::Ref<eng::Camera>& camera);
// The finger on the screen, in pixels of the game view.
eng::Vec2 FingerPixels(eng::Engine& engine);
// The world point under the finger at the screen depth `depth` (distance in front of the camera).
eng::Vec3 FingerAtDepth(const eng::Camera& camera, eng::Engine& engine, float depth);
// A weight of one of the pet's layers moved by `amount`, clamped to 0..1; nothing when the state machine
// has no such layer.
void AddPetLayerWeight(int layer, float amount);
void SetPetLayerWeight(int layer, float weight);

}  // namespace game::bath
