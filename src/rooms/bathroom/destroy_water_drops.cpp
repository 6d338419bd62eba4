/*
 * Acts on the enter phase alone, and leaves objects without the "Water" tag where they are.
 */
#include "rooms/bathroom/destroy_water_drops.h"

#include "engine/physics/contact_event.h"

void DestroyWaterDrops::OnContact(const eng::ContactEvent& contact) {
  if (contact.phase != eng::ContactPhase::Enter || contact.other_tag != "Water") return;
  if (eng::GameObject* drop = contact.other.get()) GetEngine().Remove(drop);
}
