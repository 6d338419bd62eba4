// The character of Cross Road: the tap's hop, the camera's catch-up and creep, and what it touches.
// It sits on the model; `Character` is the model's parent, the object that hops.
//
// A tap hops only during a run, never after the character was hit (the moment before the game-over
// panel is still a run), and never while the hint shows: the tap that dismisses it moves nothing.
// A catch-up cancels the creep that was running, so no paused tweens pile up on the rig.
#pragma once

#include "engine/engine.h"

class CrossCharacter : public eng::Component {
 public:
  static constexpr double kHopSeconds = 0.25;
  static constexpr double kCatchUpSeconds = 0.8;
  static constexpr double kCreepSeconds = 15;
  static constexpr float kCreepAhead = 14;  // the creep's goal: the character's x plus this

  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef Camerax;  // the camera rig

  // --- run time ---------------------------------------------------------------------------------
  eng::ObjectRef Character;  // the model's parent

  void Click();
  void MoveCam();
  void GameOver();
  // Back on its feet at the start of a run.
  void Revive();
  bool Dead() const { return dead_; }

  void OnCreate() override;
  void OnFrame() override;
  void OnContact(const eng::ContactEvent& contact) override;

 private:
  void Play(const char* state);
  bool dead_ = false;
};
