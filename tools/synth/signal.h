// Sample buffers and the whole-clip operations every clip goes through.
#pragma once

#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;  // Hz, mono
inline constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;  // -1..1 full scale

std::size_t SampleCount(double seconds);
Samples Silence(double seconds);

// `seconds` of sound, sample by sample from `sample_at(t)` with t in seconds.
template <typename SampleAt>
Samples Render(double seconds, SampleAt&& sample_at) {
  Samples out(SampleCount(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = sample_at(static_cast<double>(i) / kSampleRate);
  return out;
}

// Adds `src` times `gain` into `dst` from `at_seconds` on, growing `dst` when `src` runs past its end.
void MixInto(Samples& dst, const Samples& src, double at_seconds, float gain = 1.0f);

// Cut to `seconds` with a 10 ms fade before the cut, or padded with silence.
Samples Trimmed(Samples samples, double seconds);

float Peak(const Samples& samples);
// Scales so that the loudest sample sits at `peak_dbfs` (e.g. -3).
void NormalisePeak(Samples& samples, double peak_dbfs);
// Raised-cosine ramps at both ends, so a clip never starts or stops on a jump.
void FadeEnds(Samples& samples, double in_seconds, double out_seconds);
// 15 Hz high-pass for one-shots: removes the offset that asymmetric waves and noise leave.
void RemoveDc(Samples& samples);
// Loops: subtracting the mean keeps the loop point intact, a filter would not.
void RemoveMean(Samples& samples);

// Adds everything past `loop_length` back onto the start and cuts it off: notes that ring over the
// loop point go on ringing at the start of the next round.
void FoldIntoLoop(Samples& samples, std::size_t loop_length);
// For steady textures (hiss, hum) rendered a little longer than the loop: fades the overhang out and
// the start in with equal power, then folds, so the level does not dip at the loop point.
void CrossfadeIntoLoop(Samples& samples, std::size_t loop_length);

}  // namespace synth
