/*
 * Turns the trigger's contacts during a run into landings, coins and the miss that ends it.
 * OnContact finds the run through HopManager::instance, has CollectCube lengthen the track on a
 * landing, and sets the surface's PlatformDip or the look's HopMoves going. The touched platform's
 * colliders go off last; later contacts and HopManager::Report both go by those disabled boxes.
 */
#include "minigames/hop/hop_character.h"

#include "engine/physics/collider_3d.h"
#include "engine/physics/contact_event.h"
#include "minigames/frame/mini_game_sound.h"
#include "minigames/hop/hop_looks.h"
#include "minigames/hop/hop_manager.h"

namespace {

// The touched part's platform counts once: every part's collider goes off.
void SwitchOffSiblings(eng::GameObject& touched) {
  eng::GameObject* platform = touched.Parent();
  if (!platform) return;
  for (eng::GameObject* part : platform->Children())
    if (auto* box = part->Get<eng::BoxCollider3D>()) box->SetEnabled(false);
}

}  // namespace

void HopCharacter::OnContact(const eng::ContactEvent& contact) {
  HopManager* manager = HopManager::instance.get();
  eng::GameObject* touched = contact.other.get();
  if (contact.phase != eng::ContactPhase::Enter || !HopManager::IsClicked || !manager || !touched) return;
  auto* box = touched->Get<eng::BoxCollider3D>();
  if (box && !box->Enabled()) return;
  if (contact.other_tag == "Finish") {
    if (auto* dip = touched->Get<PlatformDip>()) dip->SetEnabled(true);
    manager->CollectCube();
    // Child 0 of a landing surface is its post, so a second child is the coin that CreatePrefab
    // spawned there.
    if (touched->ChildCount() > 1) {
      GetEngine().Remove(touched->Children()[1]);
      manager->CollectPoint();
      if (Particle) {
        eng::GameObject* effect = GetEngine().Spawn(Particle);  // the template's rotation
        effect->SetPosition(Object().Position());
        GetEngine().Remove(effect, kEffectSeconds);
      }
    } else {
      MiniGameSound::PlaySound(HopManager::kSoundLand, 0);
    }
  } else if (contact.other_tag == "Respawn") {
    if (HopMoves* moves = manager->Char.get()) moves->Play("Dead");
    MiniGameSound::PlaySound(HopManager::kSoundLost, 0);
    if (MiniGameControl* frame = manager->PanelsControl.get())
      frame->GameOverED(true, HopManager::kGameOverDelay);
  }
  SwitchOffSiblings(*touched);
}
