// The panel-set template every game's manager copies: the frame (MiniGameControl) on a canvas over the
// game, with its in-game bar, pause menu, game-over panel and loading panel, and the scene's wallet and
// house-sound player, so paying and clicking work away from the house.
//
// Names a finger uses: "PauseButton"; "ResumeButton", "ExitButton" (pause menu); "PayContinueButton",
// "VideoContinueButton", "VideoNotReadyButton" (game-over panel, with "Countdown").
#pragma once

#include "engine/engine.h"

namespace minigames {

inline constexpr int kPanelsOrder = 40;  // above the game's own canvases (keep theirs below this)

eng::Template MiniGamePanels();

}  // namespace minigames
