/*
 * Keeps the newest samples of a capture in a fixed ring, addressed by positions that only grow.
 * Append writes at position_ modulo the capacity; Oldest works out from position_ what is still
 * held, and Read checks that range before copying.
 */
#include "engine/audio/capture_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace eng {

CaptureClip::CaptureClip(int sample_rate, double ring_seconds) : sample_rate_(sample_rate) {
  // Written as a negated range so that a NaN length is refused too.
  if (sample_rate < 1000 || sample_rate > 192000 || !(ring_seconds >= 1 && ring_seconds <= 120))
    throw std::invalid_argument("CaptureClip: a rate of 1000..192000 Hz and a ring of 1..120 s, not " +
                                std::to_string(sample_rate) + " Hz and " + std::to_string(ring_seconds) +
                                " s");
  ring_.resize(static_cast<size_t>(std::ceil(ring_seconds * sample_rate)));
}

int64_t CaptureClip::Oldest() const {
  return std::max<int64_t>(0, position_ - Capacity());
}

bool CaptureClip::Read(int64_t from, std::span<float> out) const {
  const int64_t n = static_cast<int64_t>(out.size());
  if (from < Oldest() || from + n > position_) return false;
  for (int64_t i = 0; i < n;) {
    const int64_t at = (from + i) % Capacity();
    // A run ends at the ring's edge: with a capacity of 10, four samples from position 8 are two
    // at index 8 and two at index 0.
    const int64_t run = std::min(n - i, Capacity() - at);
    std::copy_n(ring_.begin() + at, run, out.begin() + i);
    i += run;
  }
  return true;
}

void CaptureClip::ReadNewest(std::span<float> out) const {
  const int64_t n = static_cast<int64_t>(out.size());
  const int64_t held = std::min({n, position_, Capacity()});
  std::fill(out.begin(), out.end() - held, 0.0f);
  Read(position_ - held, out.subspan(n - held));
}

void CaptureClip::Append(std::span<const float> samples) {
  // More than the ring holds: only the newest fit.
  const int64_t n = static_cast<int64_t>(samples.size());
  const int64_t skip = std::max<int64_t>(0, n - Capacity());
  // Skipped samples still count as captured, so positions keep matching the capture's time.
  position_ += skip;
  for (int64_t i = skip; i < n;) {
    const int64_t at = position_ % Capacity();
    const int64_t run = std::min(n - i, Capacity() - at);
    std::copy_n(samples.begin() + i, run, ring_.begin() + at);
    position_ += run;
    i += run;
  }
}

}  // namespace eng
