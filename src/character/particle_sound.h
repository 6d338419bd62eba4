// Starts the object's sound with every cycle of its particle effect. Silent while the sound switch is off.
#pragma once

#include "engine/engine.h"

class ParticleSound : public eng::Component {
 public:
  static constexpr float kCycleStart = 0.1f;  // seconds into a cycle during which the sound is (re)started

  void OnFrame() override;
};
