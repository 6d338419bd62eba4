/*
 * Turns an entered contact into a removal: with CoinOrBorder set the owner goes, paid through the
 * manager if the frog touched it; with it clear the touched obstacle goes.
 */
#include "minigames/flip_the_frog/coin_trigger.h"

#include "engine/physics/contact_event.h"
#include "minigames/flip_the_frog/flip_the_frog_manager.h"

void CoinTrigger::OnContact(const eng::ContactEvent& contact) {
  // IsRemoving keeps a second contact from paying the same coin twice.
  if (contact.phase != eng::ContactPhase::Enter || IsRemoving()) return;
  eng::GameObject* other = contact.other.get();
  if (!CoinOrBorder) {
    if (other && contact.other_tag == "obstacle") GetEngine().Remove(other);
    return;
  }
  if (contact.other_tag == "Player") {
    GetEngine().Remove(&Object());
    if (FlipTheFrogManager* manager = FlipTheFrogManager::Instance.get()) {
      manager->CollectPoint();
      manager->SmileOfOn();
      if (other) manager->CreateParticle(0, *other);
    }
  } else if (contact.other_tag == "gameOver") {
    GetEngine().Remove(&Object());
  }
}
