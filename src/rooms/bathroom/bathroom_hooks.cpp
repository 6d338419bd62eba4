#include "rooms/bathroom/bathroom_hooks.h"

#include "engine/statics.h"

bool Toilet::IsSecondState = false;

namespace {
eng::StaticReset reset{[] { Toilet::IsSecondState = false; }};
}

// The bath, shower, teeth and toilet scenes are not built yet: nothing is open, so nothing happens.
bool Bathroom::CheckBubbles() { return false; }
void Bathroom::EnableWhat(int) {}
void Bathroom::Unload(int) {}
void DragShower::DeleteFrozen(int) {}
void TeethManager::CreatePrefabPart() {}
void TeethManager::Unload() {}
