// What the headless runner prints: the game's state (`dump`) and what a finger can reach (`ui`).
// Each is one line of JSON.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace game {

using HostCalls = std::vector<std::pair<std::string, std::string>>;

std::string DumpJson(eng::Engine& engine, const HostCalls& host_calls);
std::string UiJson(eng::Engine& engine);

// The screen position (0..1 from the top left) a finger would tap to reach the first active object of
// that name: the centre of its topmost hit area in the last frame, else of its widget rectangle, else its
// world position through the main camera. False when it has none on screen.
bool TapPoint(eng::Engine& engine, const std::string& name, eng::Vec2& out);

}  // namespace game
