#include "minigames/stickman/player.h"

#include "engine/physics/contact_event.h"
#include "engine/statics.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/stickman/stickman_manager.h"
#include "services/instance.h"

eng::Ref<Player> Player::Instance;
int32_t Player::counter = 0;

namespace {
eng::StaticReset reset{[] {
  Player::Instance = {};
  Player::counter = 0;
}};
}  // namespace

void Player::OnCreate() {
  Instance = this;
  m_rigidbody = Object().Get<eng::RigidBody2D>();
}

void Player::OnFirstFrame() {
  counter = 0;
  m_rigidbody = Object().Get<eng::RigidBody2D>();
  if (m_rigidbody) m_rigidbody->body_type = eng::BodyType2D::Kinematic;
}

void Player::KinematicPlayer() {
  if (m_rigidbody) {
    m_rigidbody->body_type = eng::BodyType2D::Kinematic;
    m_rigidbody->SetVelocity({});
    m_rigidbody->SetAngularVelocity(0);
  }
  counter = 0;
}

bool Player::OnRope() {
  for (AnchorComponent* a : AnchorSystem::GetInstance().Anchors())
    if (a->IsAttachedToUser(*this)) return true;
  return false;
}

// Mended: the finger is read only during a run, and the rope is on only while the finger is down, so a
// release in the frame of its press lets go on the next frame, and a finger taken by the pause menu
// leaves no rope behind.
void Player::OnFrame() {
  if (!StickmanManager::OverGame && MiniGameManager::Playing()) {
    const GamePointer& finger = MiniGameManager::Pointer();
    if (finger.pressed)
      Press();
    else if (!finger.held)
      AnchorSystem::GetInstance().Detach(*this);
  }
  if (eng::SpriteRenderer* look = Look.get())
    look->sprite = OnRope() || counter == 0 ? HangingPose : FlyingPose;
}

void Player::Press() {
  if (counter++ == 0 && m_rigidbody) m_rigidbody->body_type = eng::BodyType2D::Dynamic;
  AnchorSystem::GetInstance().AttachToNearestAnchor(*this);
  if (StickmanManager* m = StickmanManager::Instance.get()) m->CallInstantiateForAnotherScript();
}

void Player::OnContact(const eng::ContactEvent& e) {
  StickmanManager* m = StickmanManager::Instance.get();
  if (!m || StickmanManager::OverGame) return;
  if (e.phase == eng::ContactPhase::Exit) {
    if (e.other_tag == "bounce") bounced_ = false;
    return;
  }
  if (e.other_tag == "gameOver") {
    m->Lose(Object());
    if (m_rigidbody) m_rigidbody->body_type = eng::BodyType2D::Static;
  } else if (e.other_tag == "bounce" && !bounced_) {
    bounced_ = true;
    Bounce();
  }
}

void Player::Bounce() {
  StickmanManager* m = StickmanManager::Instance.get();
  m->PlaySound(kSoundBounce, 0);
  m->PlaySound(kSoundBounce2, static_cast<float>(kSecondBounceSound));
  if (m_rigidbody) m_rigidbody->AddForce(kBounceImpulse, eng::ForceMode2D::Impulse);
}
