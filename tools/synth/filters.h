// Filters, all for kSampleRate. Cutoffs may be changed between samples for sweeps.
#pragma once

#include <array>

namespace synth {

// 6 dB/octave smoothing. Use either Lowpass or Highpass on one instance, not both.
class OnePole {
 public:
  explicit OnePole(double cutoff_hz) { SetCutoff(cutoff_hz); }
  void SetCutoff(double hz);
  float Lowpass(float x);
  float Highpass(float x) { return x - Lowpass(x); }

 private:
  float coefficient_ = 0.0f;
  float state_ = 0.0f;
};

enum class FilterType { kLowpass, kHighpass, kBandpass };

// 12 dB/octave two-pole filter (the usual audio-cookbook biquad). The band-pass has 0 dB at its centre.
class Biquad {
 public:
  Biquad(FilterType type, double hz, double q) : type_(type) { Set(hz, q); }
  void Set(double hz, double q);
  float Process(float x);

 private:
  FilterType type_;
  float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float z1_ = 0, z2_ = 0;
};

// Centre frequencies of the first three resonances of a throat, in Hz: they make a vowel.
struct Vowel {
  float f1 = 500;
  float f2 = 1500;
  float f3 = 2500;
};

// Three band-pass resonators in parallel that shape a voiced source into a vowel.
class FormantFilter {
 public:
  // `bandwidth_hz`: width of the first band; the higher bands are wider, as in a real throat.
  explicit FormantFilter(double bandwidth_hz);
  void Set(const Vowel& vowel);
  float Process(float x);

 private:
  double bandwidth_hz_;
  std::array<Biquad, 3> bands_;
};

}  // namespace synth
