// The pitch raised or lowered with the timing kept (SoundTouch's time-stretch and resampling), as a
// mixer group's effect: a voice sounds higher and says the same words at the same pace.
#pragma once

#include <memory>

#include "engine/audio/audio_effect.h"

namespace eng {

class PitchShift final : public AudioEffect {
 public:
  // `semitones` up (or down, below 0), for interleaved stereo at `sample_rate`.
  PitchShift(double semitones, int sample_rate);
  ~PitchShift() override;

  void Process(float* stereo, int frames) override;
  void Clear() override;
  double TailSeconds() const override;
  double LatencySeconds() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
