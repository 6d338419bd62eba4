// The bathroom's scenes, loaded on top of the house: "Bathroom" (the bath and the shower), "Toilet" and
// "Teeths". Each draws its own set while the house's rooms are hidden, and brings its own canvas.
#pragma once

#include "engine/engine.h"

namespace content {

// Registers "Bathroom", "Toilet" and "Teeths".
void RegisterBathroomScenes(eng::Engine& engine);

}  // namespace content
