// An effect on a mixer group: what the group's own sources play, summed, is processed in place
// before the group's volume. The mixer feeds it silence for TailSeconds after its sources fall
// quiet, so what it holds comes out, and then leaves it alone.
#pragma once

namespace eng {

class AudioEffect {
 public:
  virtual ~AudioEffect() = default;
  // `frames` frames of interleaved stereo at the mixer's rate, in and out.
  virtual void Process(float* stereo, int frames) = 0;
  // Drops what it holds: a new sound starts clean.
  virtual void Clear() = 0;
  virtual double TailSeconds() const = 0;
  virtual double LatencySeconds() const = 0;  // at most this much later the sound comes out
};

}  // namespace eng
