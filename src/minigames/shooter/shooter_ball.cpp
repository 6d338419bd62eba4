#include "minigames/shooter/shooter_ball.h"

#include <algorithm>

#include "engine/physics/contact_event.h"
#include "minigames/shooter/shooter_manager.h"

void ShooterBall::OnActivate() {
  if (What != ShooterManager::kTopSize || IsCollected) return;
  IsCollected = true;
  GetEngine().Remove(&Object(), ShooterManager::kTopSizeSeconds);
  if (ShooterManager* m = ShooterManager::instance.get()) m->LevelUp(true);
}

// A new ball grows from nothing to its full size; a merging one only shrinks.
void ShooterBall::OnFrame() {
  const float scale = Object().LocalScale().x;
  if (IsCollected || scale >= 1) return;
  Object().SetLocalScale(
      std::min(1.0f, scale + kGrowPerSecond * static_cast<float>(GetEngine().Time().delta)));
}

// Mended: a partner already merging is never taken again, so three touching balls make one new ball.
void ShooterBall::OnContact(const eng::ContactEvent& e) {
  if (IsCollected || e.phase == eng::ContactPhase::Exit) return;
  eng::GameObject* other = e.other.get();
  if (!other || !other->CompareTag("Finish")) return;
  ShooterBall* partner = other->Get<ShooterBall>();
  if (!partner || partner->What != What || partner->IsCollected) return;
  if (ShooterManager* m = ShooterManager::instance.get()) m->Merge(*this, *partner);
}
