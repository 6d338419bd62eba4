// Sound sources. Each call to Next() gives one sample at kSampleRate for the frequency passed in, so
// pitch can glide sample by sample.
#pragma once

#include <cstdint>

namespace synth {

enum class Wave { kSine, kTriangle, kSaw, kSquare };

class Oscillator {
 public:
  explicit Oscillator(Wave wave, double start_phase = 0.0) : wave_(wave), phase_(start_phase) {}
  // -1..1. Saw and square are band-limited (polyBLEP) so high notes do not alias.
  float Next(double hz);

 private:
  Wave wave_;
  double phase_;  // 0..1 of a cycle
};

// A carrier sine whose phase is pushed by a modulator sine: bells, mallets, tines.
class FmOscillator {
 public:
  // `ratio`: modulator frequency / carrier frequency; `index`: modulation depth in radians.
  float Next(double carrier_hz, double ratio, double index);

 private:
  double carrier_phase_ = 0.0;
  double modulator_phase_ = 0.0;
};

// A voiced source: harmonics k = 1, 2, ... at 1/k^tilt, cut smoothly below Nyquist. Tilt ~1 is
// bright like a saw, ~2 is soft and round.
class HarmonicSource {
 public:
  float Next(double hz, double tilt);

 private:
  double phase_ = 0.0;
};

// Deterministic white noise (xorshift), so every render of a clip is the same.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
  float White();                         // -1..1, flat spectrum
  float Uniform(float low, float high);  // one random number, for varying parameters

 private:
  std::uint32_t state_;
};

}  // namespace synth
