// The need meters' rates, as the house scene sets them on its four RoomValues. Meters run 0..100;
// a "unit" is what care hands to AdPerRoom (a stroke step, the toilet's time share, a second of sleep).
#pragma once

namespace game::tuning {

// Living room (play and company).
inline constexpr float kLivingRemovePer = 0.0025f;  // points/s: empty after 11 h alone
inline constexpr float kLivingAddPer = 2.0f;        // points/unit: stroking (1.5 units/s) gives 3 points/s
inline constexpr float kLivingLevelPer = 0.4f;      // progress/unit or point: 30 s of stroking ~ 18 progress

// Kitchen (food).
inline constexpr float kKitchenRemovePer = 0.003f;  // points/s: empty after 9 h, the most urgent need
inline constexpr float kKitchenAddPer = 10.0f;      // points/unit: a bound AddPerSec (0.3 unit) gives 3
inline constexpr float kKitchenLevelPer = 0.2f;     // progress/point: one meal of ~60 points ~ 12 progress

// Bathroom (toilet and washing).
inline constexpr float kBathroomRemovePer = 0.0025f;  // points/s: empty after 11 h
inline constexpr float kBathroomAddPer = 15.0f;       // points/unit: the toilet (1/1.5 unit/s) fills 10/s
inline constexpr float kBathroomLevelPer = 0.2f;      // progress/point: a soap wash (40) ~ 8 progress

// Bedroom (sleep): AdPerRoom gets the seconds slept, so both rates are per second of sleep.
inline constexpr float kBedroomRemovePer = 0.002f;  // points/s awake: empty after 14 h, a long day
inline constexpr float kBedroomAddPer = 0.006f;     // points/s asleep: 0 to full in 4.6 h, one night
inline constexpr float kBedroomLevelPer = 0.01f;    // progress/s asleep: an hour's sleep ~ 36 progress

}  // namespace game::tuning
