// What every mini-game's manager is to the frame: its start screen, its run reset and its continue. The
// frame finds the live manager by the name of the game's scene, and never includes a game.
//
// A game derives its manager from this class, fills the editor fields, gives its scene's name and its
// run reset, and plays only while `Playing()` (the run state is EnterPanel). It reads the finger through
// `Pointer()` (never the engine's input directly) and sets its time scale through
// MiniGameControl::SetTimeScale (never the engine's), so the frame can freeze and filter for it.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "minigames/frame/game_pointer.h"
#include "minigames/frame/mini_game_control.h"

class MiniGameManager : public eng::Component {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef Splash;            // the start screen with its play and close buttons
  eng::ObjectRef PlayButton;        // a start screen of the game's own: the frame's hint points here
  eng::Ref<eng::Text> CollectText;  // the score
  eng::Template MiniGamePanels;     // the panel-set template (the frame and its panels)
  int32_t HowMuchCoins = 50;        // coin price of a continue
  int32_t CollectPoints = 1;        // points per scoring event
  eng::ObjectRef Tutorial;          // the game's first-time hint
  bool IsTest = false;              // show the hint every time
  bool HintHoldsTime = false;       // the hint showing sets the game's time scale to 0, its dismissal 1

  // --- run time ---------------------------------------------------------------------------------
  eng::Ref<MiniGameControl> PanelsControl;  // the frame of this scene
  eng::ObjectRef Panels;                    // the panel set's copy

  // The scene this manager plays in ("BubbleBlast", ...): the frame's NameOfGame finds it by this.
  virtual std::string SceneName() const = 0;
  // The game's reset of a run (steps, speed, the player's piece); the board or level may stay.
  virtual void ResetRun() = 0;

  // --- the contract, the same in every game; override where a game differs ---------------------
  // true (the frame): clean up and show the start screen; false (the play button): start a run.
  virtual void EDSplash(bool i);
  virtual void EDTutorial(bool i);
  virtual void CollectPoint();
  virtual void RestartAll(bool z, bool check);
  virtual void ContinueGame();
  // The start screen's close button: back to the house.
  virtual void Close();

  // Games played on top of another scene (Under the Sea) leave to it: the pause menu's exit then
  // ends the run in place (GameOver, then ResetIt(false)) and the countdown's timeout calls Close().
  virtual bool PlayedOnTop() const { return false; }
  virtual void GameOver() {}
  virtual void ResetIt(bool) {}

  // The game's own state for the runner's `dump` ("score", "steps", positions...), under "minigame".
  virtual void Report(nlohmann::ordered_json& game) const { (void)game; }

  // A run is in progress: the world may move, spawn, score and take the finger.
  static bool Playing() { return MiniGameControl::CurrectMini == MiniGameControl::MiniGmEnums::EnterPanel; }
  // The finger as the game may see it (see game_pointer.h).
  static const GamePointer& Pointer() { return GamePointer::Get(); }
  // The hint key: "Tutorial" and the mini-game's index.
  static std::string TutorialKey();

  void OnActivate() override;
  void OnFrame() override;
  std::span<const eng::MessageEntry> Messages() const override;

 protected:
  void CreateMiniPanels();
  void ShowPoints();
  // Clip `i` of `clips` on this object's own source, after `delay` seconds (at once for 0); nothing for a
  // number not in the list or without a source.
  void PlayOwnClip(const std::vector<std::shared_ptr<eng::AudioClip>>& clips, int i, float delay);
  // Hooks of the default EDSplash: the game's clean-up before its start screen shows, and what a run
  // builds once the start screen is gone.
  virtual void ClearWorld() {}
  virtual void BuildRun() {}
  // The scoring sound of CollectPoint.
  virtual void ScoreSound() {}
  // Every frame, after the hint's dismissal: the game's own per-frame work.
  virtual void GameFrame() {}
};
