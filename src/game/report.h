// What the headless runner prints: the game's state (`dump`) and what a finger can reach (`ui`).
// Each is one line of JSON. Besides the wallet, needs, level, room, scenes, pet and host calls, `dump`
// carries what a kill must not lose: "stock" (the food counts by catalog index), "owned" (per room, per
// class name: the owned item indices and the selected one), "flags" (the stored flags such as
// "NotFirstLaunch", "IsTutorial", "IsDirtyTeeths", as the game reads them now), "clock" (the wall clock,
// Unix seconds), "stamp" (the wall clock of the stamp the next time check charges from, or null) and
// "saving" ("ok", "failing" while writes fail and wait to be retried, "read-only" for a run that writes
// nothing). "minigame" holds the mini-game frame's "state" (its run state), "points" (the visit's score not
// yet paid), "how_much_points" and "current" (Ads::HowMuchPoints and Ads::CurrectMiniGame, read by the
// task board after the return) and "game" (the game's own state, empty outside a game).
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
