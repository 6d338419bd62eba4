#include "minigames/flip_the_frog/player_move.h"

#include <algorithm>

#include "engine/physics/contact_event.h"
#include "engine/physics/rigid_body_3d.h"
#include "engine/statics.h"
#include "minigames/flip_the_frog/flip_the_frog_manager.h"
#include "services/instance.h"

bool PlayerMOve::over = false;

namespace {
eng::StaticReset reset{[] { PlayerMOve::over = false; }};

// Metres of aim line per unit of force.
constexpr float kAimPerForce = 1.1f;
// Below this speed up or down the frog reads as sitting (or hanging at its apex).
constexpr float kStillSpeed = 0.4f;
}  // namespace

eng::Vec2 PlayerMOve::ForceFor(eng::Vec2 start, eng::Vec2 end) const {
  float y = std::clamp((start.y - end.y) * kPullToForceY, 0.0f, maxForceY);
  float x = std::clamp((start.x - end.x) * kPullToForceX, maxForceXm, maxForceXp);
  return {x, y};
}

void PlayerMOve::OnFirstFrame() {
  over = false;
}

void PlayerMOve::CancelPress() {
  if (!aiming_) return;
  aiming_ = false;
  MiniGameControl::SetTimeScale(1);
  if (eng::LineRenderer* aim = Aim.get()) aim->Object().SetActive(false);
}

void PlayerMOve::OnFrame() {
  const GamePointer& finger = MiniGameManager::Pointer();
  // A pause or a game over under the finger takes the press away: it flings nothing.
  if (aiming_ && (over || !MiniGameManager::Playing() || !finger.held) && !finger.released) CancelPress();
  FlipTheFrogManager* manager = FlipTheFrogManager::Instance.get();
  if (!over && MiniGameManager::Playing()) {
    auto* body = Object().Get<eng::RigidBody3D>();
    // The tap that dismisses the hint is not a fling.
    if (finger.pressed && !(manager && game::IsShown(manager->Tutorial))) {
      if (body) body->is_kinematic = false;
      MiniGameControl::SetTimeScale(kSlowMotion);
      start_ = finger.position;
      aiming_ = true;
    } else if (finger.released && aiming_) {
      Release(finger.position);
    }
  }
  eng::Vec2 force = aiming_ ? ForceFor(start_, finger.position) : eng::Vec2{};
  if (eng::LineRenderer* aim = Aim.get()) {
    aim->Object().SetActive(aiming_);
    aim->points = {{0, 0, 0}, {force.x * kAimPerForce, force.y * kAimPerForce, 0}};
  }
  // The frog crouches deeper the harder it is pulled.
  if (eng::GameObject* sitting = Sitting.get())
    sitting->SetLocalScale({1 + 0.12f * force.y / maxForceY, 1 - 0.25f * force.y / maxForceY, 1});
  ShowLook();
}

void PlayerMOve::Release(eng::Vec2 end) {
  aiming_ = false;
  auto* body = Object().Get<eng::RigidBody3D>();
  FlipTheFrogManager* manager = FlipTheFrogManager::Instance.get();
  if (body) body->is_kinematic = false;
  if (++counter >= 2) {
    if (manager) manager->InstaCoin();
    counter = 0;
  }
  if (manager) manager->NewInstantiate();
  MiniGameControl::SetTimeScale(1);
  eng::Vec2 force = ForceFor(start_, end);
  // The force over one reference step, given at once: the same jump whatever the physics sub-step.
  if (body && (force.x != 0 || force.y != 0))
    body->AddForce(eng::Vec3{force.x, force.y, 0} * kReferenceStep, eng::ForceMode::Impulse);
  if (manager) manager->PlaySound(FlipTheFrogManager::kSoundFling, 0);
}

void PlayerMOve::ShowLook() {
  auto* body = Object().Get<eng::RigidBody3D>();
  float vy = body && !body->is_kinematic ? body->Velocity().y : 0;
  bool sitting = aiming_ || std::abs(vy) < kStillSpeed;
  game::SetActive(Sitting, sitting);
  game::SetActive(Flying, !sitting && vy > 0);
  game::SetActive(Falling, !sitting && vy <= 0);
}

void PlayerMOve::OnContact(const eng::ContactEvent& contact) {
  if (contact.phase != eng::ContactPhase::Enter || over) return;
  FlipTheFrogManager* manager = FlipTheFrogManager::Instance.get();
  if (contact.other_tag != "gameOver") {
    if (!contact.trigger && manager) manager->PlaySound(FlipTheFrogManager::kSoundBump, 0);
    return;
  }
  CancelPress();
  if (manager) {
    manager->DestroyAllObjects();
    if (MiniGameControl* frame = manager->PanelsControl.get()) frame->GameOverED(true, 0.1f);
    manager->CreateParticle(1, Object());
  }
  if (auto* body = Object().Get<eng::RigidBody3D>()) {
    body->SetVelocity({});
    body->is_kinematic = true;
  }
  over = true;
  Object().SetLocalScale(0);
}
