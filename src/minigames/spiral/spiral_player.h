// The character's body in Spiral: spins while the tower runs and tells the manager what it touches
// (tag "Finish": a hazard, the run is lost; tag "Respawn": a treat). It sits on the object of
// SpiralManager::MainChar, beside the body's kinematic rigid body and its collider.
#pragma once

#include "engine/engine.h"

class SpiralPlayer : public eng::Component {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  float spinSpeed = 10;  // degrees a second about the body's own z, during a run after the first tap

  void OnFrame() override;
  void OnContact(const eng::ContactEvent& contact) override;
};
