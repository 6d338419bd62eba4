/*
 * Turns a press during a run into the ring's new velocity. Each ring reads the shared pointer for
 * itself, so one tap moves them all alike.
 */
#include "minigames/jump_ring/ring_jump.h"

#include "engine/physics/rigid_body_3d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "minigames/jump_ring/jump_ring_manager.h"
#include "services/instance.h"

// A tap exactly on the middle goes right. With no camera, the screen's halves decide the side.
eng::Vec3 RingJump::JumpFor(eng::Vec2 screen) {
  float side = 1;
  if (eng::Camera* camera = eng::Camera::Main()) {
    eng::Renderer& r = eng::Engine::Current().Render();
    eng::Vec2 px{screen.x * r.ViewWidth(), screen.y * r.ViewHeight()};
    if (camera->ScreenToWorldOnPlane(px, kPlayfieldZ).x < 0) side = -1;
  } else if (screen.x < 0.5f) {
    side = -1;
  }
  return {side * kJumpSpeed, kJumpSpeed, 0};
}

void RingJump::OnFrame() {
  const GamePointer& finger = MiniGameManager::Pointer();
  if (JumpRingManager::isClick || !MiniGameManager::Playing() || !finger.pressed) return;
  // The tap that dismisses the hint moves nothing.
  if (JumpRingManager* manager = JumpRingManager::instance.get(); manager && game::IsShown(manager->Tutorial))
    return;
  auto* body = Object().Get<eng::RigidBody3D>();
  if (!body) return;
  // A kinematic body is not moved by gravity or impacts, so it is released before the throw.
  body->is_kinematic = false;
  body->SetVelocity(JumpFor(finger.screen));
}
