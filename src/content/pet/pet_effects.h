// The effects that live on the pet: its particle effects and the pillows of the third fall.
#pragma once

#include <vector>

#include "engine/engine.h"

namespace content::pet {

// Hearts (0, petting and a liked meal), dizzy stars (1, after a fall) and the reward sparkle (2), under
// `rig_root`, hidden; each plays when shown and hides itself when done.
std::vector<eng::GameObject*> BuildParticles(eng::GameObject& rig_root);

// Pillows that burst out where the pet lands in its third fall, with a puff of feathers; its own
// animator plays the flight from the start whenever it is restarted. Hidden.
eng::GameObject* BuildPillows(eng::GameObject& rig_root);

}  // namespace content::pet
