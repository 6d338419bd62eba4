/*
 * Turns a frequency per sample into sound by accumulating phase as a fraction of a cycle. The
 * tonal sources share Advance for this, while Noise steps an integer state instead.
 */
#include "oscillators.h"

#include <algorithm>
#include <cmath>

#include "signal.h"

namespace synth {
namespace {

// Returns the phase from before the step, so the first sample uses the start phase.
double Advance(double& phase, double hz) {
  const double now = phase;
  phase += hz / kSampleRate;
  phase -= std::floor(phase);
  return now;
}

// Smooths the jump of a wave that steps at phase 0 (polyBLEP residual).
double Blep(double phase, double step) {
  // Just after the jump the residual runs from -1 to 0; just before it, from 0 to 1.
  if (phase < step) {
    const double x = phase / step;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - step) {
    const double x = (phase - 1.0) / step;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

}  // namespace

float Oscillator::Next(double hz) {
  // Blep divides by step, so it may not be zero; the cap of 0.5 keeps its two windows from
  // overlapping.
  const double step = std::clamp(hz / kSampleRate, 1e-9, 0.5);
  const double p = Advance(phase_, hz);
  switch (wave_) {
    case Wave::kSine:
      return static_cast<float>(std::sin(2.0 * kPi * p));
    case Wave::kTriangle:
      return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Wave::kSaw:
      return static_cast<float>(2.0 * p - 1.0 - Blep(p, step));
    case Wave::kSquare: {
      // The phase half a cycle on, which wraps where the square falls, so the same residual
      // smooths that edge.
      const double half = p + 0.5 - std::floor(p + 0.5);
      return static_cast<float>((p < 0.5 ? 1.0 : -1.0) + Blep(p, step) - Blep(half, step));
    }
  }
  return 0.0f;
}

float FmOscillator::Next(double carrier_hz, double ratio, double index) {
  const double m = std::sin(2.0 * kPi * Advance(modulator_phase_, carrier_hz * ratio));
  return static_cast<float>(std::sin(2.0 * kPi * Advance(carrier_phase_, carrier_hz) + index * m));
}

float HarmonicSource::Next(double hz, double tilt) {
  const double theta = 2.0 * kPi * Advance(phase_, hz);
  constexpr double kTopHz = 16000.0;  // harmonics fade out towards here, well below Nyquist
  // 36 harmonics at 440 Hz; the 20 Hz floor caps the loop at 800.
  const int count = std::max(1, static_cast<int>(kTopHz / std::max(hz, 20.0)));
  // sin(k theta) by the Chebyshev recurrence: one sin and cos per sample instead of one per harmonic.
  const double two_cos = 2.0 * std::cos(theta);
  double previous = 0.0;
  double current = std::sin(theta);
  double sum = 0.0;
  for (int k = 1; k <= count; ++k) {
    const double k_hz = k * hz;
    // Full up to 9600 Hz, half at 12800 and zero at 16000.
    const double taper = k_hz < 0.6 * kTopHz ? 1.0 : 0.5 + 0.5 * std::cos(kPi * (k_hz / kTopHz - 0.6) / 0.4);
    sum += current * taper / std::pow(k, tilt);
    const double next = two_cos * current - previous;
    previous = current;
    current = next;
  }
  return static_cast<float>(sum * 0.6);
}

float Noise::White() {
  // These steps never turn a nonzero state into zero, where the generator would stick; the
  // constructor rules out a zero seed.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Noise::Uniform(float low, float high) {
  return low + (high - low) * 0.5f * (White() + 1.0f);
}

}  // namespace synth
