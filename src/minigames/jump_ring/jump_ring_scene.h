// The scene of Jump Ring, as a scene editor holds it: a tank of water with four rings, the target's peg
// and its places, the clock on the tank's rim, bubbles, the start screen and the hint.
//
// Names a finger uses: "RingPlay" and "RingClose" on the start screen, "TapLeft" and "TapRight" (the two
// halves of the tank: a tap there makes the rings jump that way). "Ring0".."Ring3", "Target" and the clock
// "RingClock" are listed by `dump` and `ui`.
#pragma once

#include "engine/engine.h"

namespace jump_ring {

void BuildScene(eng::Engine& e);

}  // namespace jump_ring
