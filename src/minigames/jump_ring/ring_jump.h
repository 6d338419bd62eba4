// A ring of Jump Ring: still until the first tap; every tap of a run sets its velocity up and to the
// tap's side. The tap's side is read where the finger's ray meets the playfield's middle plane.
#pragma once

#include "engine/engine.h"

class RingJump : public eng::Component {
 public:
  static constexpr float kJumpSpeed = 4.8f;  // m/s, up and across
  static constexpr float kPlayfieldZ = 0;    // the depth taps are read at

  // The velocity a tap at `screen` (0..1 from the top left) gives.
  static eng::Vec3 JumpFor(eng::Vec2 screen);
  void OnFrame() override;
};
