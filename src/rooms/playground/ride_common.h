// What the rides share: the pet, its ride clips and layer weights, the ride's hint, the start guard.
#pragma once

#include <string>

#include "engine/engine.h"

class CharacterControll;

namespace game::rides {

inline constexpr double kStartGuard = 0.2;  // real seconds: the tap that opened the ride does not count
inline constexpr int kRoundabout = 0, kSlide = 1, kSwing = 2, kSeesaw = 3, kTrampoline = 4;

CharacterControll* Pet();
// The pet cross-fades to `state` in `seconds` on `layer`, unless that layer is already in it.
void PetPlays(const std::string& state, float seconds, int layer);
// The pet's state machine jumps to `state` on `layer` with no cross-fade.
void PetJumps(const std::string& state, int layer);
void SetPetLayerWeight(int layer, float weight);
void SetPetSpeed(float speed);
// The pet back under its own parent, where the ride left it in the world.
void PetOffTheRide();
// The ride's hint dismissed for good (its first use).
void DismissHint(int ride);
// The hub places the pet on the ride again.
void BackOnTheRide(int ride);
// The finger's x and y in the reference canvas (1080 x 1920): a gesture does the same on every screen.
eng::Vec2 FingerOnCanvas(eng::Engine& e);

// Sets `flag` after the start guard.
eng::Routine StartGuard(bool& flag);

}  // namespace game::rides
