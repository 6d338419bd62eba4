// The game as the app starts and stops it.
#pragma once

#include "engine/engine.h"

namespace game {

// Registers every scene and loads the first one, the loading screen.
void StartGame(eng::Engine& engine);
// The app's quit path (the window closed, the runner's `quit`): every component hears of it, then the
// preferences reach the disk.
void QuitGame(eng::Engine& engine);

}  // namespace game
