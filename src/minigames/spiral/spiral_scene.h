// The scene of Spiral, as a scene editor holds it: the two sets of cake segments with their cookie
// steps, hazards and treats, the character on its step in front of the tower, the camera, the tap area,
// the score, the start screen and the hint.
//
// Names a finger uses: "SpiralPlay" and "SpiralClose" on the start screen, "SpiralTap" (the whole
// screen: a tap starts the tower, then jumps). The character is "SpiralHero", the tower "SpiralTower".
#pragma once

#include "engine/engine.h"

namespace spiral {

void BuildScene(eng::Engine& e);

}  // namespace spiral
