// The scene "Flying Fruit": the rope swing's camera, sky, player, rows, templates, start screen, hint
// and panels.
#pragma once

#include "engine/engine.h"

namespace stickman {

void BuildScene(eng::Engine& e);

}  // namespace stickman
