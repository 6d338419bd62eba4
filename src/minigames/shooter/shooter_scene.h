// The scene "Shooter": the container, the dropper, the balls' templates, the start screen, the hint and
// the panels.
#pragma once

#include "engine/engine.h"

namespace shooter {

void BuildScene(eng::Engine& e);

}  // namespace shooter
