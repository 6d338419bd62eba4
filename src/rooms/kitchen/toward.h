// Straight-line moves by at most a step, stopping at the target: the kitchen's per-frame easings.
#pragma once

#include "engine/math.h"

namespace game {

inline eng::Vec3 MoveToward(eng::Vec3 from, eng::Vec3 to, float max_step) {
  eng::Vec3 gap = to - from;
  float length = gap.Length();
  if (length <= max_step || length < 1e-9f) return to;
  return from + gap * (max_step / length);
}

}  // namespace game
