// Easing curves: pure functions of t in [0, 1].
// All but Punch go from 0 at t = 0 to 1 at t = 1 (Back overshoots on the way); Punch starts and ends
// at 0 and springs out to about 0.9 early, then settles (a bounce around the start value).
#pragma once

namespace eng {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  Punch,
};

float Evaluate(Ease ease, float t);

}  // namespace eng
