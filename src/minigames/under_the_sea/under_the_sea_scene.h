// The scene "UnderTheSea", loaded over the playground.
#pragma once

#include "engine/engine.h"

namespace sea {

void BuildScene(eng::Engine& e);

}  // namespace sea
