// The shared state the house's controls read: the first-run flag, the need meters, the hint flags.
#pragma once

#include <string>

namespace game {

// "IsTutorial" of the PrefStore: 1 once the first run counts as finished.
int TutorialFlag();
// Need meter m (0 living room, 1 kitchen, 2 bathroom, 3 bedroom), 0..100.
float Meter(int m);
// The stored flag of hint `hint` of room `room`: the room in decimal, "Tutorial", the hint in decimal.
std::string HintKey(int room, int hint);
bool HintDone(int room, int hint);
// What the store says the pet wears is a whole outfit: clothes with glasses or a hat, or a special costume.
bool WearsWholeOutfit();
// Whether the game has a scene of that name. A name from a message, the host or a store is outside
// input: an unknown one is logged ("No scene named 'X'") and the caller does nothing at all.
bool SceneKnown(const std::string& name);

}  // namespace game
