// What the house and the pet reach of the bathroom's scenes: the bath (Bathroom::CheckBubbles,
// EnableWhat, Unload), the shower (DragShower::DeleteFrozen), the teeth (TeethManager::CreatePrefabPart,
// Unload) and the toilet (Toilet::IsSecondState). Each answers as nothing-to-do while its scene is not open.
#pragma once

#include "rooms/bathroom/bathroom.h"
#include "rooms/bathroom/drag_shower.h"
#include "rooms/bathroom/teeth_manager.h"
#include "rooms/bathroom/toilet.h"
