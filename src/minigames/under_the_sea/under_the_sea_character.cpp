/*
 * Tests the fish against the rows on each frame of a run, by lane and distance instead of
 * colliders. Coral ends the run through the manager and the frame; a star is removed and scores.
 */
#include "minigames/under_the_sea/under_the_sea_character.h"

#include <cmath>

#include "minigames/under_the_sea/under_the_sea_manager.h"

void UnderTheSeaCharacter::OnFrame() {
  UnderTheSeaManager* game = UnderTheSeaManager::instance.get();
  if (!game || !UnderTheSeaManager::CanStart || !MiniGameManager::Playing()) return;
  eng::GameObject* track = game->CaseForObj.get();
  if (!track) return;
  const float fish_x = Object().LocalPosition().x / sea::kLaneWidth * sea::kLane;
  for (eng::GameObject* row : track->Children()) {
    if (row->IsRemoving()) continue;
    // A track at y 200 carrying a row at -700 puts it at -500, 60 from the fish at -560: within
    // Reach.
    const float along = track->LocalPosition().y + row->LocalPosition().y - Object().LocalPosition().y;
    if (std::abs(along) > Reach) continue;
    for (eng::GameObject* part : row->Children()) {
      if (part->IsRemoving() || !part->ActiveSelf()) continue;
      // Half a lane is 0.05, so a sliding fish changes lanes for touches at the midpoint.
      if (std::abs(UnderTheSeaManager::LaneOf(*part) - fish_x) > sea::kLane / 2) continue;
      if (part->CompareTag("Finish")) {
        game->GameOver();
        if (MiniGameControl* frame = game->PanelsControl.get()) frame->GameOverED(true, 0.1f);
        return;
      }
      if (part->CompareTag("Respawn")) {
        // Hidden at once, since a removed object stays a child until the frame ends.
        part->SetActive(false);
        GetEngine().Remove(part);
        game->CollectPoint();
      }
    }
  }
}
