// The scene "BubbleBlast": the board, the bubbles' templates, the start screen, the hint and the panels.
#pragma once

#include "engine/engine.h"

namespace bubble_blast {

void BuildScene(eng::Engine& e);

}  // namespace bubble_blast
