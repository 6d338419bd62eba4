// The physics worlds' fixed sub-steps: the frame's scaled time piles up and is spent in whole steps,
// so 30 and 60 frames a second give the same motion.
#pragma once

#include <algorithm>

namespace eng::physics {

class FixedSteps {
 public:
  // The sub-steps due once `dt` more seconds have passed, at most `max_steps`; the time of steps
  // beyond that is dropped, so a long hitch does not make the next frames run behind.
  int Take(double dt, double fixed_step, int max_steps) {
    unstepped_ += dt;
    const int steps = static_cast<int>((unstepped_ + kTimeEpsilon) / fixed_step);
    unstepped_ = std::max(0.0, unstepped_ - steps * fixed_step);
    return std::min(steps, max_steps);
  }
  void Reset() { unstepped_ = 0; }

 private:
  static constexpr double kTimeEpsilon = 1e-9;  // seconds: float noise in summed frame times
  double unstepped_ = 0;                        // scaled seconds not yet stepped
};

}  // namespace eng::physics
