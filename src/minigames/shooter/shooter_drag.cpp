/*
 * Moves the dropper with the finger and tells ShooterManager when to let go. Press, hold and
 * release are tested in that order, so a tap that begins and ends in one frame still drops a ball.
 */
#include "minigames/shooter/shooter_drag.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/shooter/shooter_manager.h"

float ShooterDrag::PointerWorldX() const {
  eng::Camera* camera = eng::Camera::Main();
  if (!camera) return 0;
  const eng::Renderer& r = GetEngine().Render();
  const eng::Vec2 screen = MiniGameManager::Pointer().screen;
  const eng::Vec2 px{screen.x * static_cast<float>(r.ViewWidth()),
                     screen.y * static_cast<float>(r.ViewHeight())};
  return camera->ScreenToWorldOnPlane(px, Object().Position().z).x;
}

void ShooterDrag::OnFrame() {
  eng::GameObject* dropper = DragObj.get();
  const GamePointer& finger = MiniGameManager::Pointer();
  if (!dropper || !MiniGameManager::Playing()) {
    IsDraged = false;
    return;
  }
  if (finger.pressed) {
    IsDraged = true;
    // With the dropper at 0.5 and the finger at 0.2 the offset is 0.3; the finger at 1.2 then asks
    // for 1.5 and gets 1.29.
    offset = dropper->Position().x - PointerWorldX();
  }
  if (IsDraged && finger.held) {
    eng::Vec3 at = dropper->Position();
    at.x = std::clamp(PointerWorldX() + offset, -kReach, kReach);
    dropper->SetPosition(at);
  }
  if (finger.released) {
    if (ShooterManager* m = ShooterManager::instance.get()) m->MouseUp();
    IsDraged = false;
  }
}
