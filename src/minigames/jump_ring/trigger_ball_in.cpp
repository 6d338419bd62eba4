/*
 * Passes a ring's middle entering the target on to the manager as a point, a possible move or time
 * bonus, and a burst of sparkles.
 */
#include "minigames/jump_ring/trigger_ball_in.h"

#include "engine/physics/contact_event.h"
#include "minigames/jump_ring/jump_ring_manager.h"

void TriggerBallIn::OnContact(const eng::ContactEvent& contact) {
  if (contact.phase != eng::ContactPhase::Enter || contact.other_tag != "ball") return;
  JumpRingManager* manager = JumpRingManager::instance.get();
  if (!manager || !MiniGameManager::Playing()) return;
  manager->CollectPoint();
  manager->CheckAnimAndTimer();
  manager->CreateParticle(Object());
}
