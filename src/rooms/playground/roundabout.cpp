/*
 * Turns a horizontal swipe into the global time scale and lets that scale drive the spin. Press
 * and release give the swipe's length, the release sets the scale, and OnFrame then turns the seat
 * and lowers the scale until the ride stops. A very strong swipe also starts ThrowOff, which runs
 * beside the spin and later puts the pet back through the hub. Since the scale is shared by the
 * whole game, hiding the ride has to restore it.
 */
#include <algorithm>
#include <cmath>

#include "character/character_controll.h"
#include "engine/input/input_router.h"
#include "rooms/playground/playground_hooks.h"
#include "rooms/playground/ride_common.h"
#include "services/screen_helpers.h"

using namespace game::rides;

namespace {
constexpr float kMinSpin = 0.1f, kMaxSpin = 2;
constexpr double kDecaySeconds = 1.5;  // the time scale falls by scaled frame time over this
constexpr double kStopBelow = 0.05;
constexpr float kTurnsPerSecond = 0.5f;                              // at time scale 1
constexpr double kThrowWait = 0.8, kFallWait = 2, kCoverWait = 0.2;  // real seconds
}  // namespace

void RotatePlayGround::OnActivate() {
  GoOutside = IsMoving = CanUse = false;
  Timer = 0;
  Turned = 0;
  PlaceSeat();
  PetPlays("Spin_NormalIddle", 0, 0);
  GetEngine().SetTimeScale(0);  // the roundabout stands still
  StartRoutine(StartGuard(CanUse));
}

void RotatePlayGround::OnFrame() {
  eng::Engine& e = GetEngine();
  if (CanUse && !GoOutside) {
    if (e.Input().PressedThisFrame()) {
      aPosX = FingerOnCanvas(e).x;
      DismissHint(kRoundabout);
    }
    if (e.Input().ReleasedThisFrame()) {
      bPosX = FingerOnCanvas(e).x;
      // A swipe of 450 units gives 1.5; 30 or less gives 0.1, and 600 or more gives 2. The pet is
      // thrown off beyond 570.
      Timer = std::clamp(std::abs(bPosX - aPosX) / kSwipePerStrength, kMinSpin, kMaxSpin);
      IsMoving = true;
      e.SetTimeScale(Timer);
      if (CharacterControll* pet = Pet(); pet && pet->CurrentState(0) != "Spin_Iddle")
        PetPlays("Spin_Start", 0, 0);
      if (Timer > kThrowOff) StartRoutine(ThrowOff());
    }
  }
  if (!IsMoving) return;
  const double scale = e.Time().scale;
  Turned += static_cast<float>(e.Time().delta) * kTurnsPerSecond * 2 * 3.14159265f;
  PlaceSeat();
  // The frame time is itself scaled, so the scale falls ever more slowly and would not reach 0
  // alone. From 1.5 it takes about 5 real seconds to get down to 0.05, where the ride is stopped
  // outright.
  if (scale > kStopBelow) {
    e.SetTimeScale(scale - e.Time().delta / kDecaySeconds);
    return;
  }
  e.LogLine("end");
  e.SetTimeScale(0);
  PetPlays("Spin_NormalIddle", 0.1f, 0);
  IsMoving = false;
}

eng::Routine RotatePlayGround::ThrowOff() {
  GoOutside = true;
  co_await eng::WaitRealtime(kThrowWait);
  // The ride is still turning here, so the pet must stop following the seat first or it would be
  // carried round during its fall.
  PetOffTheRide();
  PetPlays("Spin_Fall", 0, 0);
  co_await eng::WaitRealtime(kFallWait);
  BlackControl::EDBlack(true, 0);
  co_await eng::WaitRealtime(kCoverWait);
  GoOutside = IsMoving = false;
  Timer = 0;
  Turned = 0;
  PlaceSeat();
  GetEngine().SetTimeScale(1);
  PetPlays("Spin_NormalIddle", 0, 0);
  BackOnTheRide(kRoundabout);
}

// The seat is at its local origin when Turned is 0, at (0.9, 0.25) after a quarter turn and at (0,
// 0.5) after half, with the default radius and depth.
void RotatePlayGround::PlaceSeat() {
  if (eng::GameObject* seat = Seat.get())
    seat->SetLocalPosition({SeatRadius * std::sin(Turned), SeatDepth * (1 - std::cos(Turned)), 0});
}

void RotatePlayGround::OnDeactivate() {
  StopAllRoutines();
  GoOutside = IsMoving = CanUse = false;
  Timer = 0;
  Turned = 0;
  PlaceSeat();
  GetEngine().SetTimeScale(1);  // also when left mid-spin
}
