/*
 * Passes a tap on a ride to the playground hub, which decides the rest.
 */
#include "rooms/playground/go_to_play_gr.h"

#include "rooms/playground/play_ground_manager.h"

void GoToPlayGr::OnRelease(const eng::Touch& touch) {
  if (!touch.over) return;
  if (PlayGroundManager* hub = PlayGroundManager::instance.get()) hub->GoToPlayGr(what);
}
