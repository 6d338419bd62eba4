#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr double kReleaseSeconds = 0.15;  // slow enough not to pump on a drum hit
}

Limiter::Limiter(int sample_rate)
    : release_(static_cast<float>(1 - std::exp(-1 / (kReleaseSeconds * sample_rate)))) {}

void Limiter::Process(float* stereo, int frames) {
  for (int f = 0; f < frames; ++f) {
    float& left = stereo[2 * f];
    float& right = stereo[2 * f + 1];
    float peak = std::max(std::abs(left), std::abs(right));
    gain_ += (1 - gain_) * release_;
    if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
    left = std::clamp(left * gain_, -kCeiling, kCeiling);  // rounding may leave a hair over
    right = std::clamp(right * gain_, -kCeiling, kCeiling);
  }
}

}  // namespace eng
