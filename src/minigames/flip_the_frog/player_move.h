// The frog's fling: press, pull back, let go. The pull is measured on the game's reference screen
// (canvas units of the 1080 x 1920 portrait screen), so the same gesture gives the same jump on every
// screen. The Part's force acts over one physics step of kReferenceStep seconds: applied here as that
// impulse, so the world's own sub-step does not change the jump.
#pragma once

#include "engine/engine.h"
#include "engine/render/line_renderer.h"

class PlayerMOve : public eng::Component {
 public:
  static bool over;  // the frog hit a "gameOver" object: no more input

  static constexpr float kSlowMotion = 0.15f;     // time scale while the finger is down
  static constexpr float kReferenceStep = 0.02f;  // seconds the force acts over
  static constexpr float kPullToForceY = 3, kPullToForceX = 2;
  float maxForceY = 900, maxForceXp = 800, maxForceXm = -800;

  eng::Ref<eng::LineRenderer> Aim;          // shown while the finger is down: where the frog will go
  eng::ObjectRef Sitting, Flying, Falling;  // the frog's three looks

  // The force a pull from `start` to `end` (reference units, y up) gives: the opposite way, capped.
  eng::Vec2 ForceFor(eng::Vec2 start, eng::Vec2 end) const;
  bool Aiming() const { return aiming_; }
  int Counter() const { return counter; }
  // Ends a press that a pause or a game over cut off: back to normal time, nothing flung.
  void CancelPress();

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnContact(const eng::ContactEvent& contact) override;

 private:
  void Release(eng::Vec2 end);
  void ShowLook();

  eng::Vec2 start_;
  bool aiming_ = false;
  int counter = 0;  // flings since the last coin
};
