// The character's trigger in Hop: what it touches as the platforms pass under it. A landing surface
// ("Finish") is a landing, its coin scores; a "Respawn" area beside it is a miss and ends the run. Every
// touch switches off the colliders of the touched platform's parts, so each platform counts once; a
// part already switched off in the same step (the surface and an area touched together) counts nothing.
// Nothing counts before the first press of a run.
#pragma once

#include "engine/engine.h"

class HopCharacter : public eng::Component {
 public:
  static constexpr double kEffectSeconds = 1;  // the coin effect's life, scaled

  // --- editor fields ----------------------------------------------------------------------------
  eng::Template Particle;  // the coin effect

  void OnContact(const eng::ContactEvent& contact) override;
};
