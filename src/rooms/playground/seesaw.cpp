/*
 * Tilts a plank after the finger and picks the pet's clip from the tilt at release. OnPress
 * records where finger and plank were, OnFrame moves the plank towards the finger, and OnRelease
 * reads the last dragged tilt. Meanwhile a countdown in OnFrame runs Check, which updates the
 * shared IsPossible flag by how far the plank has moved. Timing uses unscaled time, and input
 * counts only after the start guard.
 */
#include <algorithm>
#include <cmath>

#include "character/character_controll.h"
#include "engine/render/camera.h"
#include "engine/statics.h"
#include "rooms/bathroom/scene_care.h"
#include "rooms/playground/playground_hooks.h"
#include "rooms/playground/ride_common.h"

using namespace game::rides;

bool TeeterPlayGround::CanUse = false;

namespace {
constexpr float kDegreesPerUnit = 6;                 // tilt per world unit the finger moves up or down
// At 60 frames a second, 15 closes a quarter of the remaining gap per frame.
constexpr float kRestFollow = 15, kDragFollow = 13;  // fractions per second
constexpr float kStill = 0.05f;                      // quaternion z moved within a second
constexpr float kJumpDownBelow = -0.1f;              // quaternion z: about 11.5 degrees down
eng::StaticReset reset{[] { TeeterPlayGround::CanUse = false; }};

// For a turn about z alone, the quaternion's z is the sine of half the angle, so 0.1 gives about
// 11.5 degrees. The clamp keeps rounding just past 1 from making asin return NaN.
float TiltOf(const eng::Quat& q) {
  return 2 * std::asin(std::clamp(q.z, -1.0f, 1.0f)) * 180 / 3.14159265f;
}
}  // namespace

void TeeterPlayGround::OnActivate() {
  StartRot = PlankRot();
  IsDraged = CanUse = Click = false;
  PetPlays("Teeter_NormalIddle", 0.1f, 0);
  // The ride goes in as an argument because a coroutine keeps its arguments, while a lambda's
  // captures would be gone with the temporary lambda after the first wait.
  StartRoutine([](TeeterPlayGround* self) -> eng::Routine {
    co_await eng::WaitRealtime(kStartGuard);
    self->CanUse = true;
    self->timer = 0;
    IsPossible = false;
  }(this));
}

eng::Quat TeeterPlayGround::PlankRot() const {
  eng::GameObject* plank = Plank.get();
  return plank ? plank->LocalRotation() : eng::Quat{};
}

float TeeterPlayGround::FingerWorldY() const {
  eng::Camera* cam = eng::Camera::Main();
  if (!cam) return 0;
  const float depth = Object().Position().z - cam->Object().Position().z;
  return game::bath::FingerAtDepth(*cam, GetEngine(), depth).y;
}

void TeeterPlayGround::OnPress(const eng::Touch&) {
  if (!CanUse) return;
  DismissHint(kSeesaw);
  // Cleared so that a release before the next frame does not use the previous drag's tilt.
  RememberLocalRot = 0;
  IsDraged = true;
  // The drag starts from the tilt the plank has now: no jump under the finger.
  offset = TiltOf(PlankRot()) / kDegreesPerUnit - FingerWorldY();
  if (Click) return;
  PetPlays("Teeter_Iddle", 0.03f, 0);
  Click = true;
  timer = 1;
  IsPossible = true;
  LastRot = PlankRot().z;
}

void TeeterPlayGround::OnFrame() {
  if (!CanUse) return;
  const float dt = static_cast<float>(GetEngine().Time().unscaled_delta);
  const float now = TiltOf(PlankRot());
  // Left alone, the plank settles at 12 degrees up, not level.
  float target = kMaxTilt, follow = kRestFollow;
  if (IsDraged) {
    // Pressed at world y 2 with the plank at 6 degrees, offset is -1 and the target is 6. Moving
    // the finger to y 3 gives 12, the limit.
    target = std::clamp(kDegreesPerUnit * (FingerWorldY() + offset), -kMaxTilt, kMaxTilt);
    follow = kDragFollow;
  }
  const float tilt = now + (target - now) * std::clamp(follow * dt, 0.0f, 1.0f);
  if (eng::GameObject* plank = Plank.get()) plank->SetLocalEuler({0, 0, tilt});
  if (IsDraged) RememberLocalRot = PlankRot().z;
  if (timer > 0)
    timer = std::max(0.0f, timer - dt);
  else
    Check(RememberLocalRot);
}

void TeeterPlayGround::Check(float i) {
  timer = 0;
  IsPossible = false;
  // Within 0.05, about 5.7 degrees near level, the plank counts as still and the next check is a
  // second away. Otherwise the timer stays at 0 and LastRot is kept, so the check repeats each
  // frame until the tilt comes back near it.
  if (std::abs(LastRot - i) < kStill) {
    IsPossible = true;
    LastRot = PlankRot().z;
    timer = 1;
  }
}

void TeeterPlayGround::OnRelease(const eng::Touch&) {
  if (!IsDraged) return;
  // The lower limit of 12 degrees is z -0.1045, so this clip needs the plank almost fully down.
  if (RememberLocalRot <= kJumpDownBelow)
    PetPlays("Teeter_JumpDown", 0, 0);
  else if (CharacterControll* pet = Pet())
    pet->PlayAnim("Teeter_NormalIddle", 0.05f, 0, 0);
  IsDraged = Click = false;
}

void TeeterPlayGround::OnDeactivate() {
  StopAllRoutines();
  if (eng::GameObject* plank = Plank.get()) plank->SetLocalRotation(StartRot);
  IsDraged = CanUse = Click = false;
  IsPossible = true;  // the pet's voice lines in the house do not depend on how the seesaw was left
}
