// Slides the dropper sideways with the finger, anywhere on the screen, keeping the offset it had when
// the finger went down (it never jumps to the finger); a release lets the waiting ball fall. Reads the
// finger only during a run.
#pragma once

#include "engine/engine.h"

class ShooterDrag : public eng::Component {
 public:
  static constexpr float kReach = 1.29f;  // the dropper's world x stays within -kReach..kReach

  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef DragObj;  // the object moved sideways: the dropper

  void OnFrame() override;

 private:
  float PointerWorldX() const;

  float offset = 0;  // the dropper's x less the finger's, world units, taken at the press
  bool IsDraged = false;
};
