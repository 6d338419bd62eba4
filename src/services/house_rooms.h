// The house's fixed numbers: rooms, the pet's poses and state machines, the wardrobe's classes.
#pragma once

namespace game::house_rooms {

// Rooms (also the need meters of the first four).
inline constexpr int kLiving = 0;
inline constexpr int kKitchen = 1;
inline constexpr int kBathroom = 2;
inline constexpr int kBedroom = 3;
inline constexpr int kWardrobe = 4;

// The pet's poses beyond the room ones, and its state machines.
inline constexpr int kOutOfSightPose = 7;
inline constexpr int kWardrobePose = 8;
inline constexpr int kHouseMachine = 0;
inline constexpr int kWardrobeMachine = 3;
inline constexpr int kBirthdayMachine = 4;
inline constexpr int kIntroMachine = 7;

// Wardrobe classes, by position in its catalog.
inline constexpr int kClothes = 0;
inline constexpr int kSpecial = 1;
inline constexpr int kAccessory1 = 2;  // "Glasses" or "Hats"
inline constexpr int kAccessory2 = 3;  // the other one
inline constexpr int kEyes = 4;
inline constexpr int kFur = 5;

}  // namespace game::house_rooms
