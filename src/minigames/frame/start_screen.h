// The screen overlay the tap-and-fling games share, on the game's canvas: the score with its coin at the
// top left, the start screen (a dim, the panel with the game's icon, title and rules, "Play" and a close
// button) and the first-time hint (a small panel with one line and the finger). Every object's name
// starts with the look's prefix: "<prefix>Score", "<prefix>Splash", "<prefix>Play", "<prefix>Close",
// "<prefix>Hint", ...
#pragma once

#include <string>

#include "engine/engine.h"

class MiniGameManager;

namespace minigames {

struct StartScreenLook {
  std::string prefix;  // "Frog": "FrogPlay", "FrogHintText", ...
  std::string icon;    // under assets/art/
  eng::Color dim;      // over the game behind the start screen
  std::string title;   // catalog keys, shown in the player's language
  std::string rules;
  std::string hint;
  float hint_font_size = 58;
  float hint_y = 420;  // canvas units: the hint's height on the screen, clear of what the game shows
};

// Fills the manager's CollectText, Splash and Tutorial; the start screen and the hint start hidden.
void BuildStartScreen(eng::Engine& e, eng::GameObject* canvas, MiniGameManager& manager,
                      const StartScreenLook& look);

}  // namespace minigames
