// The mixer's last stage: a peak limiter. Quiet mixes pass untouched; a loud one is turned down at
// once, just enough to stay under the ceiling, and comes back up slowly, so many sources at the same
// time get softer instead of clipping.
#pragma once

namespace eng {

class Limiter {
 public:
  static constexpr float kCeiling = 0.98f;  // the output never goes past this, either side

  explicit Limiter(int sample_rate);
  void Process(float* stereo, int frames);

 private:
  float release_;  // share of the way back to unity gain per frame
  float gain_ = 1;
};

}  // namespace eng
