// The panel-set template every game's manager copies: the frame (MiniGameControl) on a canvas over the
// game, with its in-game bar, pause menu, game-over panel and loading panel, and the scene's wallet and
// house-sound player, so paying and clicking work away from the house.
//
// Names a finger uses: "PauseButton"; "ResumeButton", "ExitButton" (pause menu); "PayContinueButton",
// "VideoContinueButton", "VideoNotReadyButton" (game-over panel, with "Countdown").
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "widgets/widgets.h"

class MiniGameSound;

namespace minigames {

inline constexpr int kPanelsOrder = 40;  // above the game's own canvases (keep theirs below this)

eng::Template MiniGamePanels();

// A start screen's "PlayButton": the start picture at the foot of the screen with the catalog's "Play" on
// it, as on the house's own play buttons.
content::ButtonParts StartPlayButton(eng::Engine& e, eng::GameObject* parent, std::function<void()> on_click);

// The board games' top bar, left of the frame's pause button: a counter pill at x -330 ("<prefix>Pill",
// its icon, the caption above it and "<prefix>Text" showing `value`), and the score pill at x ("ScorePill",
// "ScoreCoin", "ScoreText" showing 0). Each returns its number's label.
eng::Text* BoardCounterPill(eng::Engine& e, eng::GameObject* canvas, const std::string& prefix,
                            const std::string& icon, const std::string& caption, const std::string& value);
eng::Text* BoardScorePill(eng::Engine& e, eng::GameObject* canvas, float x);

// The start screen of a board game (Bubble Blast, Ball Merge, Rope Swing), inactive; the tap-and-fling
// games have their own, with score and hint, in start_screen.h. A dim over the whole canvas that takes every
// touch (object `name`), the panel with the game's title, picture and rules, the "PlayButton" and the
// "CloseButton".
struct BoardStartLook {
  std::string name;
  std::string title;
  std::string picture;  // under assets/art/
  std::string rules;
  float rules_height = 240;
  float rules_font_size = 44;
};
eng::GameObject* BoardStartScreen(eng::Engine& e, eng::GameObject* canvas, const BoardStartLook& look,
                                  std::function<void()> on_play, std::function<void()> on_close);

// The mini-game music, looping on the Music group from the object's activation, on a source of its own.
void AddGameMusic(eng::Engine& e, eng::GameObject& object);
// A game's sound player on an object "MiniGameSound": the mini-game music fading in on its own source,
// and `clips` (file names under assets/sounds/, without ".wav"), numbered in that order, on four sources.
MiniGameSound* GameSounds(eng::Engine& e, const std::vector<std::string>& clips);
// The same with the clips of a clip library (a game's synthesised sounds), numbered as the library lists
// them.
MiniGameSound* GameSoundsOfLibrary(eng::Engine& e, const std::string& library);

}  // namespace minigames
