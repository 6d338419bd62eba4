// The scene of Flip the Frog, as a scene editor holds it: the world under its camera, the stones, coins
// and particles as templates, the start screen and the hint.
//
// Names a finger uses: "FrogPlay" and "FrogClose" on the start screen, "FlingZone" (the playfield: press,
// pull back, let go). `dump`-worthy objects: "Frog", the anchors "StoneAnchor0..2", "CoinAnchor0..1".
#pragma once

#include "engine/engine.h"

namespace flip {

void BuildScene(eng::Engine& e);

}  // namespace flip
