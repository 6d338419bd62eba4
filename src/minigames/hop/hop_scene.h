// The scene of Hop, as a scene editor holds it: the platform and coin templates, the track, the
// character (the pet, drawn from its own parts), the limits, the camera over a sea and a sky that take
// the platforms' colour, the score, the start screen and the hint.
//
// Names a finger uses: "HopPlay" and "HopClose" on the start screen, "HopDrag" (the whole screen: a
// press starts the track, a drag steers). "HopCharacter", "HopTrack" and its "Platform"s are listed by
// `dump`.
#pragma once

#include "engine/engine.h"

namespace hop {

void BuildScene(eng::Engine& e);

}  // namespace hop
