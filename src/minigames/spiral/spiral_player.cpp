/*
 * Turns the character's picture and body while a run is under way, and passes each new contact on
 * to the manager by the tag of what was touched.
 */
#include "minigames/spiral/spiral_player.h"

#include "engine/physics/contact_event.h"
#include "minigames/spiral/spiral_manager.h"

void SpiralPlayer::OnFrame() {
  if (!MiniGameManager::Playing() || !SpiralManager::FirstClick) return;
  const float degrees = spinSpeed * static_cast<float>(GetEngine().Time().delta);
  Object().SetLocalRotation(Object().LocalRotation() * eng::Quat::AxisAngle({0, 0, 1}, degrees));
}

void SpiralPlayer::OnContact(const eng::ContactEvent& contact) {
  SpiralManager* manager = SpiralManager::instance.get();
  eng::GameObject* other = contact.other.get();
  // Only the start of a contact counts, so staying inside a piece does not report it again.
  if (!manager || !other || contact.phase != eng::ContactPhase::Enter) return;
  if (contact.other_tag == "Finish")
    manager->Lose(Object());
  else if (contact.other_tag == "Respawn")
    manager->Take(*other);
}
