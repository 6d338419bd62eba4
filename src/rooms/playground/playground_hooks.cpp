#include "rooms/playground/playground_hooks.h"

#include "engine/statics.h"

bool TeeterPlayGround::IsPossible = true;

namespace {
eng::StaticReset reset{[] { TeeterPlayGround::IsPossible = true; }};
}

// No ride is built yet: the pet's ride hooks have nothing to hand over to.
void SwingPlayGround::CheckJump() {}
void TrampolinaPlayGround::CheckAnimStateTrampolina() {}
