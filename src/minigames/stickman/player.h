// The rope swing's player: hangs still under the start anchor until the first press; while the finger
// is down it hangs on a rope from the nearest anchor, and flies on when it lets go. "bounce" pushes it
// forward and up; "gameOver" ends the run and stops it where it is. Reads the finger only during a run.
#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/stickman/anchor_system.h"

class Player : public eng::Component, public IAnchorUser {
 public:
  // The push of a bounce pad: a force of (2300, 2000) a frame at 30 frames a second, given once, as an
  // impulse over one 1/60 s physics step: kg·units/s, the same at any frame rate.
  static constexpr eng::Vec2 kBounceImpulse{2300.0f / 30 / 60, 2000.0f / 30 / 60};
  static constexpr double kSecondBounceSound = 0.3;
  static constexpr int kSoundBounce = 0, kSoundLost = 1, kSoundBounce2 = 2;

  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<Player> Instance;
  static int32_t counter;  // presses since the last reset; the first frees the body

  // --- editor fields ----------------------------------------------------------------------------
  eng::Ref<eng::SpriteRenderer> Look;  // the figure
  eng::Sprite HangingPose, FlyingPose;

  eng::RigidBody2D* GetRigidbody2D() override { return m_rigidbody; }
  // Hangs still until the next press.
  void KinematicPlayer();
  bool OnRope();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnContact(const eng::ContactEvent& e) override;

 private:
  void Press();
  void Bounce();

  eng::RigidBody2D* m_rigidbody = nullptr;
  bool bounced_ = false;  // the pad touched in this contact: one push per touch
};
