// Twice in the rope swing: on the camera it follows the target's x (never its y); on a coin it is the
// pick-up, paying when the player enters it.
#pragma once

#include "engine/engine.h"

class CameraMovement : public eng::Component {
 public:
  static constexpr float kLead = 250;    // the camera looks this far ahead of the target, units
  static constexpr float kDepth = -300;  // the camera's z

  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef Target;     // followed by the camera
  bool triggerCoin = false;  // this one is a coin

  void OnAfterFrame() override;
  void OnContact(const eng::ContactEvent& e) override;
};
