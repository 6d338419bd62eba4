/*
 * Shapes sound one sample at a time. Setting a cutoff only recomputes coefficients and leaves the
 * filter's memory alone, so a sweep can change it mid-sound without a restart. FormantFilter sums
 * three Biquad band-passes fed the same input. Each instance serves one stream, in order.
 */
#include "filters.h"

#include <algorithm>
#include <cmath>

#include "signal.h"

namespace synth {

void OnePole::SetCutoff(double hz) {
  coefficient_ = static_cast<float>(1.0 - std::exp(-2.0 * kPi * std::max(hz, 1.0) / kSampleRate));
}

float OnePole::Lowpass(float x) {
  state_ += coefficient_ * (x - state_);
  return state_;
}

void Biquad::Set(double hz, double q) {
  // The clamp keeps the frequency above zero and below half the sample rate, where the formulas
  // hold; at 44.1 kHz the top is 19845 Hz.
  const double w = 2.0 * kPi * std::clamp(hz, 10.0, 0.45 * kSampleRate) / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * std::max(q, 0.1));
  const double cos_w = std::cos(w);
  double b0 = 0, b1 = 0, b2 = 0;
  switch (type_) {
    case FilterType::kLowpass:
      b0 = b2 = (1.0 - cos_w) / 2.0;
      b1 = 1.0 - cos_w;
      break;
    case FilterType::kHighpass:
      b0 = b2 = (1.0 + cos_w) / 2.0;
      b1 = -(1.0 + cos_w);
      break;
    case FilterType::kBandpass:
      b0 = alpha;
      b2 = -alpha;
      break;
  }
  const double a0 = 1.0 + alpha;
  b0_ = static_cast<float>(b0 / a0);
  b1_ = static_cast<float>(b1 / a0);
  b2_ = static_cast<float>(b2 / a0);
  a1_ = static_cast<float>(-2.0 * cos_w / a0);
  a2_ = static_cast<float>((1.0 - alpha) / a0);
}

float Biquad::Process(float x) {
  // Transposed direct form II: stays well-behaved while the coefficients move.
  const float y = b0_ * x + z1_;
  // Must come before z2_ is updated, because it needs the value from the previous sample.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return y;
}

FormantFilter::FormantFilter(double bandwidth_hz)
    : bandwidth_hz_(bandwidth_hz),
      bands_{Biquad(FilterType::kBandpass, 500, 4), Biquad(FilterType::kBandpass, 1500, 6),
             Biquad(FilterType::kBandpass, 2500, 8)} {}

void FormantFilter::Set(const Vowel& vowel) {
  const float centres[3] = {vowel.f1, vowel.f2, vowel.f3};
  // Q is centre over width, and the widths grow by 1, 1.5 and 2: a bandwidth of 80 Hz gives 80,
  // 120 and 160 Hz.
  for (int i = 0; i < 3; ++i) bands_[i].Set(centres[i], centres[i] / (bandwidth_hz_ * (1.0 + 0.5 * i)));
}

float FormantFilter::Process(float x) {
  // Higher formants are weaker in a voice.
  return bands_[0].Process(x) + 0.7f * bands_[1].Process(x) + 0.4f * bands_[2].Process(x);
}

}  // namespace synth
