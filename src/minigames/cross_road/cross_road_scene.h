// The scene of Cross Road, as a scene editor holds it: the lane templates (grass, road and river), the
// character, the camera rig, the tap area, the score, the start screen and the hint.
//
// Names a finger uses: "CrossPlay" and "CrossClose" on the start screen, "CrossTap" (the whole screen:
// a tap hops). "CrossHero" (the character), "CrossCameraRig" and the lanes (named by their x) are listed
// by `dump` and `ui`.
#pragma once

#include "engine/engine.h"

namespace cross_road {

void BuildScene(eng::Engine& e);

}  // namespace cross_road
