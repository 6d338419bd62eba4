// The playground's scene, loaded on top of the house.
#pragma once

#include "engine/engine.h"

namespace content::playground {

void BuildPlayGround(eng::Engine& e);  // "PlayGround"

}  // namespace content::playground
