/*
 * Converts seconds to sample counts and edits whole buffers, mostly in place. SampleCount does the
 * rounding for the other functions, so equal times land on the same sample. The loop functions
 * take their length in samples, as the loop point must be exact.
 */
#include "signal.h"

#include <algorithm>
#include <cmath>

namespace synth {

std::size_t SampleCount(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

Samples Silence(double seconds) {
  return Samples(SampleCount(seconds), 0.0f);
}

void MixInto(Samples& dst, const Samples& src, double at_seconds, float gain) {
  const std::size_t start = SampleCount(at_seconds);
  // Only ever grows dst, so earlier material past the end of src survives.
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += gain * src[i];
}

Samples Trimmed(Samples samples, double seconds) {
  const std::size_t length = SampleCount(seconds);
  if (length < samples.size()) {
    const std::size_t fade = std::min(SampleCount(0.01), length);
    // Counts back from the cut, so the last sample kept gets weight 0.
    for (std::size_t i = 0; i < fade; ++i) samples[length - 1 - i] *= static_cast<float>(i) / fade;
  }
  samples.resize(length, 0.0f);
  return samples;
}

float Peak(const Samples& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

void NormalisePeak(Samples& samples, double peak_dbfs) {
  const float peak = Peak(samples);
  // A silent clip has no peak to scale by and stays as it is.
  if (peak <= 0.0f) return;
  // For -3 dBFS the target is about 0.708, so a peak of 0.5 gets a gain of 1.42.
  const float gain = static_cast<float>(std::pow(10.0, peak_dbfs / 20.0)) / peak;
  for (float& s : samples) s *= gain;
}

void FadeEnds(Samples& samples, double in_seconds, double out_seconds) {
  const std::size_t n = samples.size();
  // Half the clip at most, so the two ramps never overlap in a very short one.
  const std::size_t fade_in = std::min(SampleCount(in_seconds), n / 2);
  const std::size_t fade_out = std::min(SampleCount(out_seconds), n / 2);
  // The first and last samples get weight 0, so the clip starts and ends on silence.
  for (std::size_t i = 0; i < fade_in; ++i)
    samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / fade_in));
  for (std::size_t i = 0; i < fade_out; ++i)
    samples[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / fade_out));
}

void RemoveDc(Samples& samples) {
  const double pole = std::exp(-2.0 * kPi * 15.0 / kSampleRate);
  double previous_in = 0.0;
  double previous_out = 0.0;
  for (float& s : samples) {
    // Passes changes and lets a constant level die away, as pole is just under 1 (about 0.998).
    // The first sample comes through unchanged, so a clip that starts on a jump still needs
    // FadeEnds.
    const double out = s - previous_in + pole * previous_out;
    previous_in = s;
    previous_out = out;
    s = static_cast<float>(out);
  }
}

void RemoveMean(Samples& samples) {
  if (samples.empty()) return;
  double sum = 0.0;
  for (float s : samples) sum += s;
  const float mean = static_cast<float>(sum / static_cast<double>(samples.size()));
  for (float& s : samples) s -= mean;
}

void FoldIntoLoop(Samples& samples, std::size_t loop_length) {
  if (loop_length == 0) return;
  if (samples.size() < loop_length) samples.resize(loop_length, 0.0f);
  // The modulo wraps a tail longer than one loop as often as needed: with a loop of 4, sample 9
  // lands on 1.
  for (std::size_t i = loop_length; i < samples.size(); ++i) samples[i % loop_length] += samples[i];
  samples.resize(loop_length);
}

void CrossfadeIntoLoop(Samples& samples, std::size_t loop_length) {
  const std::size_t overlap = samples.size() > loop_length ? samples.size() - loop_length : 0;
  for (std::size_t i = 0; i < overlap; ++i) {
    // Taken at sample centres: an overlap of 4 gives 0.125, 0.375, 0.625 and 0.875. The squares of
    // the sine and cosine weights add up to 1, which holds the power steady. The overhang should
    // be no longer than the loop, or some samples get both weights.
    const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(overlap);
    samples[i] *= static_cast<float>(std::sin(0.5 * kPi * x));
    samples[loop_length + i] *= static_cast<float>(std::cos(0.5 * kPi * x));
  }
  FoldIntoLoop(samples, loop_length);
}

}  // namespace synth
