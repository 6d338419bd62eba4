#include "minigames/stickman/camera_movement.h"

#include "engine/physics/contact_event.h"
#include "minigames/stickman/stickman_manager.h"

// After the physics step, so the camera shows where the target is in the frame it draws.
void CameraMovement::OnAfterFrame() {
  if (triggerCoin) return;
  if (eng::GameObject* target = Target.get())
    Object().SetLocalPosition({target->LocalPosition().x + kLead, 0, kDepth});
}

void CameraMovement::OnContact(const eng::ContactEvent& e) {
  if (!triggerCoin || e.phase != eng::ContactPhase::Enter || e.other_tag != "Player") return;
  if (!StickmanManager::Playing()) return;
  GetEngine().Remove(&Object());
  if (StickmanManager* m = StickmanManager::Instance.get()) m->CollectPoint();
}
