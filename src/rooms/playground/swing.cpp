/*
 * Builds up a swing from taps and throws the pet off when it gets too strong. A tap raises the
 * target NewValue; OnFrame lets HowMuch follow it, and HowMuch sets both the pivot's angle and the
 * weight of the pet's layer 1. The pet's clip calls CheckJump, which may start Fall; PutBack then
 * resets the ride and has the hub seat the pet again.
 */
#include <algorithm>
#include <cmath>

#include "engine/input/input_router.h"
#include "engine/statics.h"
#include "rooms/playground/playground_hooks.h"
#include "rooms/playground/ride_common.h"

using namespace game::rides;

eng::Ref<SwingPlayGround> SwingPlayGround::instance;
bool SwingPlayGround::CanUse = false;

namespace {
// From rest a tap sets the target to 0.3. Once the target is above 0.7, a tap takes it straight to
// 1.
constexpr float kPush = 0.3f;  // each tap: the target is the strength plus this
constexpr float kDecayPerSecond = 0.1f;
constexpr float kFollow = 2;        // the strength follows the target at this rate, per second
constexpr double kPutBackWait = 4;  // real seconds after a fall
eng::StaticReset reset{[] {
  SwingPlayGround::instance = {};
  SwingPlayGround::CanUse = false;
}};
}  // namespace

void SwingPlayGround::OnCreate() {
  if (!instance) {
    instance = eng::Ref<SwingPlayGround>(this);
    SwingPort::slot = this;
  }
}

void SwingPlayGround::Restart() {
  CanUse = Falled = clicked = false;
  HowMuch = NewValue = 0;
  Phase = 0;
  if (eng::GameObject* pivot = Pivot.get()) pivot->SetLocalEuler({0, 0, 0});
  SetPetLayerWeight(1, 0);
  // PetPlays leaves a layer alone if it is already in the wanted state, so layer 1 must leave
  // "Swing" for the next first tap to start that clip afresh.
  PetJumps("Rest", 1);
  PetPlays("Swing_NormalIddle", 0.2f, 0);
  StartRoutine(StartGuard(CanUse));
}

void SwingPlayGround::OnActivate() {
  Restart();
}

void SwingPlayGround::OnFrame() {
  eng::Engine& e = GetEngine();
  if (e.Input().ReleasedThisFrame() && CanUse && !Falled) {
    if (!clicked) {
      DismissHint(kSwing);
      PetPlays("Swing", 0.27f, 1);
      PetPlays("SwingKey", 0.01f, 0);
      clicked = true;
    }
    // Quick taps do not add up: the target is the current strength plus a push.
    NewValue = NewValue + kPush >= 1 ? 1 : HowMuch + kPush;
  }
  const float dt = static_cast<float>(e.Time().unscaled_delta);
  if (clicked) {
    if (NewValue > 0) {
      NewValue = std::clamp(NewValue - dt * kDecayPerSecond, 0.0f, 1.0f);
      // The strength loses the same 0.1 per second as the target besides following it. Even with
      // the target held at 1 it levels off near 0.95, only a little above kFall, so changing
      // kFollow or the decay can put a fall out of reach.
      HowMuch = std::clamp(
          HowMuch + (NewValue - HowMuch) * std::clamp(kFollow * dt, 0.0f, 1.0f) - dt * kDecayPerSecond, 0.0f,
          1.0f);
      if (!Falled) SetPetLayerWeight(1, HowMuch);
    } else {
      if (!Falled) PetPlays("Swing_NormalIddle", 0.2f, 0);
      clicked = false;
    }
  }
  Phase += dt;
  // At strength 0.5, with the default angle and period, the pivot peaks at 27.5 degrees half a
  // second into the cycle.
  if (eng::GameObject* pivot = Pivot.get())
    pivot->SetLocalEuler(
        {0, 0, MaxAngle * HowMuch * std::sin(static_cast<float>(Phase) * 2 * 3.14159265f / Period)});
}

void SwingPlayGround::CheckJump() {
  // The instance outlives the ride being hidden, so a late call from the clip must not start a
  // fall then.
  if (SwingPlayGround* swing = instance.get(); swing && swing->Object().ActiveInHierarchy()) swing->Fall();
}

void SwingPlayGround::Fall() {
  if (Falled || HowMuch <= kFall) return;
  Falled = true;
  SetPetLayerWeight(1, 1);
  // The pivot goes on moving during the fall, so the pet has to be let go before it plays the
  // clip.
  PetOffTheRide();
  PetPlays("Swing_Fall", 0.01f, 1);
  StartRoutine(PutBack());
}

eng::Routine SwingPlayGround::PutBack() {
  co_await eng::WaitRealtime(kPutBackWait);
  // The pivot is level again before the hub places the pet, so it returns to a seat at rest.
  Restart();
  co_await eng::EndOfFrame{};
  BackOnTheRide(kSwing);
}

void SwingPlayGround::OnDeactivate() {
  // Also cancels a pending PutBack, which would otherwise call the hub after the ride was left.
  StopAllRoutines();
  CanUse = Falled = clicked = false;
  HowMuch = NewValue = 0;
  if (eng::GameObject* pivot = Pivot.get()) pivot->SetLocalEuler({0, 0, 0});
  SetPetLayerWeight(1, 0);
}
