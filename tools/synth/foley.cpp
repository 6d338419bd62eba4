/*
 * Builds short noises from two sources, a gliding sine and filtered noise, each shaped by a fade
 * over its length. Bubble, NoiseBurst, Thump and Whoosh render one such sound; Rattle, Splash and
 * Glitter scatter many of them at random times into one buffer. The random draws come from the
 * seed in sequence, so adding or moving a draw changes the ones after it.
 */
#include "foley.h"

#include <algorithm>
#include <cmath>

#include "envelope.h"
#include "instruments.h"
#include "oscillators.h"
#include "score.h"

namespace synth {

Samples Bubble(double hz, double seconds, double rise) {
  Oscillator sine(Wave::kSine);
  return Render(seconds, [&](double t) {
    const float onset = static_cast<float>(std::min(1.0, t / 0.002));
    // The pitch climbs in a straight line to hz * (1 + rise): 500 Hz with a rise of 1.4 ends at
    // 1200 Hz.
    return onset * sine.Next(hz * (1.0 + rise * t / seconds)) * Ring(t, seconds);
  });
}

Samples NoiseBurst(const Burst& burst) {
  Noise noise(burst.seed);
  Biquad filter(burst.type, burst.hz, burst.q);
  return Render(burst.seconds, [&](double t) {
    const float onset = static_cast<float>(std::min(1.0, t / 0.0005));
    return onset * filter.Process(noise.White()) * Ring(t, burst.seconds);
  });
}

Samples Thump(double from_hz, double to_hz, double seconds) {
  Oscillator sine(Wave::kSine);
  return Render(seconds, [&](double t) {
    // Ring spans half the length here, so the pitch has practically arrived by the midpoint. With
    // `to_hz` above `from_hz` the same formula bends upward.
    const double hz = to_hz + (from_hz - to_hz) * Ring(t, 0.5 * seconds);
    const float onset = static_cast<float>(std::min(1.0, t / 0.002));
    return onset * sine.Next(hz) * Ring(t, seconds);
  });
}

Samples Rattle(double seconds, double per_second, double hz, unsigned seed) {
  Noise noise(seed);
  Samples out = Silence(seconds);
  const int count = static_cast<int>(seconds * per_second);
  for (int i = 0; i < count; ++i) {
    // Stopping at 92% leaves the late clicks some time to ring; whatever still runs over is cut by
    // the resize below.
    const double at = noise.Uniform(0.0f, static_cast<float>(seconds * 0.92));
    const Burst click{noise.Uniform(0.004f, 0.015f), FilterType::kBandpass, hz * noise.Uniform(0.6f, 1.6f),
                      noise.Uniform(1.5f, 5.0f), seed * 31u + static_cast<unsigned>(i)};
    MixInto(out, NoiseBurst(click), at, noise.Uniform(0.3f, 1.0f));
  }
  out.resize(SampleCount(seconds));
  return out;
}

Samples Whoosh(double seconds, double from_hz, double to_hz, unsigned seed) {
  Noise noise(seed);
  Biquad band(FilterType::kBandpass, from_hz, 1.2);
  return Render(seconds, [&](double t) {
    const double x = t / seconds;
    // Sweeps by equal ratios, so the glide sounds even: 500 to 4000 Hz passes about 1414 Hz
    // halfway. Both ends must be above zero.
    band.Set(from_hz * std::pow(to_hz / from_hz, x), 1.2);
    const float swell = static_cast<float>(std::pow(std::sin(kPi * x), 2.0) * (1.0 - 0.4 * x));
    return swell * band.Process(noise.White());
  });
}

Samples Splash(double seconds, unsigned seed) {
  Noise noise(seed);
  Samples out = NoiseBurst({0.35 * seconds, FilterType::kLowpass, 3500.0, 0.7, seed});
  for (float& s : out) s *= 0.7f;
  const int bubbles = static_cast<int>(40 * seconds);
  for (int i = 0; i < bubbles; ++i) {
    // The power pushes draws towards zero: 0.5 becomes about 0.33, then 0.75 scales it, so half
    // the bubbles start in roughly the first quarter.
    const double at = std::pow(noise.Uniform(0.0f, 1.0f), 1.6) * 0.75 * seconds;  // most come early
    const double hz = noise.Uniform(500.0f, 2200.0f);
    MixInto(out, Bubble(hz, noise.Uniform(0.02f, 0.07f), noise.Uniform(0.3f, 1.2f)), at,
            noise.Uniform(0.1f, 0.35f));
  }
  out.resize(SampleCount(seconds));
  return out;
}

Samples Glitter(double seconds, int pings, unsigned seed) {
  static const char* kNotes[] = {"G6", "A6", "C7", "D7", "E7", "G7", "A7", "C8"};
  Noise noise(seed);
  Samples out;
  for (int i = 0; i < pings; ++i) {
    const double at = std::pow(noise.Uniform(0.0f, 1.0f), 1.5) * seconds * 0.8;
    // Truncation gives 0 to 7, one index for each of the eight notes; the 7.99 limit keeps 8 out
    // of reach.
    const int note = static_cast<int>(noise.Uniform(0.0f, 7.99f));
    MixInto(out, Trimmed(MusicBox(NoteHz(kNotes[note]), 0.1), 0.35), at, noise.Uniform(0.1f, 0.3f));
  }
  MixInto(out, Whoosh(seconds * 0.8, 5000.0, 9000.0, seed + 1), 0.0, 0.15f);
  return out;
}

}  // namespace synth
