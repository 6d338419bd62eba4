// The game's scenes, as a scene editor holds them: each builder makes the object tree of its scene and
// fills every component's editor fields.
#pragma once

#include "engine/engine.h"

namespace content {

inline constexpr const char* kFirstScene = "Loading";

// Registers "Loading", "Main", "Intro", "Birthday", "MapLevel" and the bathroom's scenes on top of the house.
void RegisterScenes(eng::Engine& engine);

// The builders, one per scene.
void BuildLoading(eng::Engine& e);
void BuildMain(eng::Engine& e);
void BuildIntro(eng::Engine& e);
void BuildBirthday(eng::Engine& e);
void BuildMapLevel(eng::Engine& e);

}  // namespace content
