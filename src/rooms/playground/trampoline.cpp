/*
 * Keeps the pet bouncing and lets taps raise the bounce. The first tap starts the cycle; from then
 * on the pet's clips call CheckAnimStateTrampolina, which picks the next bounce and its speed from
 * the target NewValue. Between bounces OnFrame lets the target fade and HowMuch follow it, and
 * that strength sets the pet's layer 1 weight and how far the mat is squashed.
 */
#include <algorithm>
#include <string>

#include "engine/input/input_router.h"
#include "engine/random.h"
#include "engine/statics.h"
#include "rooms/playground/playground_hooks.h"
#include "rooms/playground/ride_common.h"

using namespace game::rides;

eng::Ref<TrampolinaPlayGround> TrampolinaPlayGround::instance;
bool TrampolinaPlayGround::CanUse = false;

namespace {
constexpr float kPush = 0.3f;
constexpr float kDecayPerSecond = 0.1f;
// The strength follows fast: with the target held at 1 it settles near 0.99.
constexpr float kFollow = 8;  // per second
constexpr float kHighSpeed = 1.1f, kLowSpeed = 1.7f;
constexpr int kTricks = 4;  // the pet's high bounces "0" to "3"
eng::StaticReset reset{[] {
  TrampolinaPlayGround::instance = {};
  TrampolinaPlayGround::CanUse = false;
}};
}  // namespace

void TrampolinaPlayGround::OnCreate() {
  if (!instance) {
    instance = eng::Ref<TrampolinaPlayGround>(this);
    TrampolinePort::slot = this;
  }
}

void TrampolinaPlayGround::OnActivate() {
  CanUse = clicked = false;
  HowMuch = NewValue = 0;
  SetPetLayerWeight(1, 0);
  PetJumps("Trampolina_Override_Normal", 1);
  PetPlays("Trampolina_NormalIddle", 0.2f, 0);
  StartRoutine(StartGuard(CanUse));
}

void TrampolinaPlayGround::OnFrame() {
  eng::Engine& e = GetEngine();
  if (e.Input().ReleasedThisFrame() && CanUse) {
    // True until the ride is hidden or shown again, so the opening bounce is started from here
    // just once.
    if (!clicked) {
      DismissHint(kTrampoline);
      clicked = true;
      // Runs before the target is raised below, so NewValue is still 0 and the opening bounce is a
      // low one.
      CheckAnimStateTrampolina();
    }
    NewValue = NewValue + kPush >= 1 ? 1 : HowMuch + kPush;
  }
  const float dt = static_cast<float>(e.Time().unscaled_delta);
  if (clicked && NewValue > 0) {
    NewValue = std::clamp(NewValue - dt * kDecayPerSecond, 0.0f, 1.0f);
    HowMuch = std::clamp(
        HowMuch + (NewValue - HowMuch) * std::clamp(kFollow * dt, 0.0f, 1.0f) - dt * kDecayPerSecond, 0.0f,
        1.0f);
    SetPetLayerWeight(1, HowMuch);
  }
  // The bed gives under the pet while it bounces.
  if (eng::GameObject* mat = Mat.get()) mat->SetLocalScale({1, 1 - 0.15f * HowMuch, 1});
}

void TrampolinaPlayGround::CheckAnimStateTrampolina() {
  TrampolinaPlayGround* t = instance.get();
  if (!t || !t->Object().ActiveInHierarchy()) return;
  PetJumps("Trampolina_Override_Normal", 1);
  PetJumps("Trampolina_Override", 1);
  // Decided by the target, not the strength, so a tap just before landing already counts. From
  // strength 0.4 a tap gives 0.7 and a high bounce; from rest it gives 0.3 and a low one.
  if (t->NewValue > kHigh) {
    t->PetSpeed = kHighSpeed;
    // The number drawn is itself the name of the state to play.
    PetJumps(std::to_string(t->GetEngine().Rng().Range(0, kTricks)), 0);
  } else {
    t->PetSpeed = kLowSpeed;
    PetJumps("Trampolina_Iddle", 0);
  }
  SetPetSpeed(t->PetSpeed);
}

void TrampolinaPlayGround::OnDeactivate() {
  StopAllRoutines();
  CanUse = clicked = false;
  HowMuch = NewValue = 0;
  SetPetLayerWeight(1, 0);
  // The speed belongs to the pet's animator, not to the ride, so without this the pet would leave
  // still animating at 1.1 or 1.7.
  SetPetSpeed(1);
}
