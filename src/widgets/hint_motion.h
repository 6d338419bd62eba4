// The pointing finger's motion, shared by the house's hints and the mini-games' start screen.
#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"

namespace content::motions {

// A pointing finger bobbing `amplitude` away from its target and back, from its rest height `y`.
std::shared_ptr<const eng::AnimatorController> FingerBob(float y, float amplitude = 20);

}  // namespace content::motions
