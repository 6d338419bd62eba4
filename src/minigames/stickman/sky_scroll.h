// A strip of sky that scrolls behind the swing slower than the world: a child of the camera, moved back
// by a share of the camera's x, wrapping every tile.
#pragma once

#include "engine/engine.h"

class SkyScroll : public eng::Component {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef Camera;
  float share = 0.3f;  // of the camera's travel the strip seems to move
  float tile = 720;    // units before the strip's picture repeats

  void OnAfterFrame() override;
};
