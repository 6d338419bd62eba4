/*
 * Maps a tween's progress to its eased value: t is held to [0, 1] first, then one case computes
 * the curve without any state.
 */
#include "engine/tween/easing.h"

#include <cmath>

#include "engine/math.h"

namespace eng {
namespace {
constexpr float kBack = 1.70158f;  // the usual overshoot of about 10 %
}

float Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      // u runs from -1 to 0 here, so the halves meet: at t = 0.5 both give 0.5.
      float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    case Ease::InBack:
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::InOutBack: {
      const float s = kBack * 1.525f;
      if (t < 0.5f) {
        float u = 2 * t;
        return 0.5f * (u * u * ((s + 1) * u - s));
      }
      float u = 2 * t - 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::Punch:
      // Two and a half sine swings fade out under (1 - t); at t = 0.1 this is 1 * 0.9.
      return std::sin(5 * kPi * t) * (1 - t);
  }
  return t;
}

}  // namespace eng
