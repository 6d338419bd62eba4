/*
 * Turns a tap on a destroyer, or a contact of one already set off, into the matching call on the
 * live manager; without a manager, both do nothing.
 */
#include "minigames/bubble_blast/bubble_control.h"

#include "engine/physics/contact_event.h"
#include "minigames/bubble_blast/bubble_blast_manager.h"

void BubbleControl::DestoyerCollection() {
  if (BubbleBlastManager* m = BubbleBlastManager::instance.get()) m->SetOff(*this, true);
}

// A set-off destroyer pops whatever bubble it touches; each goes once, however often it is reported.
void BubbleControl::OnContact(const eng::ContactEvent& e) {
  if (!CanDestroy || e.phase == eng::ContactPhase::Exit) return;
  BubbleBlastManager* m = BubbleBlastManager::instance.get();
  eng::GameObject* other = e.other.get();
  if (!m || !other || !other->CompareTag("Finish")) return;
  BubbleControl* touched = other->Get<BubbleControl>();
  if (!touched || touched->Popped()) return;
  // A touched destroyer is set off with false where a tap passes true, so a chain reaction is told
  // apart from a move.
  if (touched->IsColorSelector)
    m->ColorDestoyer(*touched);
  else if (touched->IsDestoyer)
    m->SetOff(*touched, false);
  else
    m->Pop(*touched);
}
