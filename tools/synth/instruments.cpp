/*
 * Builds each sound the same way: oscillators, noise sources or filters are made as locals, and a
 * lambda that holds them by reference gives Render one sample per call. The sources carry their
 * phase or noise state from call to call, so samples have to be made in order, which Render does.
 * Notes that ring by themselves take their length from RingFor, while held ones ask their envelope
 * for it. The pitched voices share one signature so that a score can use them as its Instrument,
 * even where the held length is ignored.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>

#include "envelope.h"
#include "filters.h"
#include "oscillators.h"

namespace synth {
namespace {

// Low notes ring longer, as on real bars and tines.
double RingFor(double hz, double ring_at_440) {
  // At 440 Hz this is ring_at_440 itself; two octaves down, at 110 Hz, it is 4^0.4 or about 1.74
  // times as long. hz must be above zero.
  return ring_at_440 * std::pow(440.0 / hz, 0.4);
}

// A few milliseconds of ramp keep an attack soft enough not to click.
float Onset(double t, double seconds) {
  return static_cast<float>(std::min(1.0, t / seconds));
}

// Partials above this would fold back as aliases; leave them out.
float Audible(double hz) {
  return hz < 18000.0 ? 1.0f : 0.0f;
}

}  // namespace

Samples Mallet(double hz, double) {
  const double ring = RingFor(hz, 0.9);
  FmOscillator body;
  Oscillator overtone(Wave::kSine);
  // Seeding from the pitch gives a repeated note the same knock: 440 Hz seeds 4400.
  Noise noise(static_cast<unsigned>(hz * 10));
  OnePole knock(2500.0);
  return Render(ring + 0.05, [&](double t) {
    const float tone = body.Next(hz, 1.0, 1.4 * Ring(t, 0.12)) * Ring(t, ring);
    const float bar = 0.18f * overtone.Next(hz * 3.93) * Ring(t, 0.25 * ring);
    const float mallet = 0.3f * knock.Lowpass(noise.White()) * Ring(t, 0.012);
    return Onset(t, 0.002) * (tone + bar + mallet);
  });
}

Samples Bell(double hz, double) {
  const double ring = RingFor(hz, 1.6);
  // High bells get less modulation so that their sidebands stay below Nyquist.
  const double index = 2.2 * std::min(1.0, 2500.0 / hz);
  FmOscillator strike;
  Oscillator partial(Wave::kSine);
  return Render(ring, [&](double t) {
    const float tone = strike.Next(hz, 1.4, index * Ring(t, 0.5 * ring)) * Ring(t, ring);
    // 18000 / 2.76 is about 6522, so notes from there up lose this partial.
    const float upper = 0.25f * Audible(hz * 2.76) * partial.Next(hz * 2.76) * Ring(t, 0.3 * ring);
    return Onset(t, 0.001) * (tone + upper);
  });
}

Samples MusicBox(double hz, double) {
  const double ring = RingFor(hz, 2.2);
  Oscillator tine(Wave::kSine), beat(Wave::kSine), second(Wave::kSine), high(Wave::kSine);
  return Render(ring, [&](double t) {
    // At 440 Hz the second sine runs 1.1 Hz faster, so the sum swells and dips about every 0.9 s.
    const float fundamental = 0.7f * tine.Next(hz) + 0.3f * beat.Next(hz * 1.0025);  // slow shimmer
    const float upper = 0.3f * Audible(hz * 2.0) * second.Next(hz * 2.0) * Ring(t, 0.4 * ring) +
                        0.2f * Audible(hz * 5.4) * high.Next(hz * 5.4) * Ring(t, 0.06 * ring);
    return Onset(t, 0.001) * (fundamental * Ring(t, ring) + upper);
  });
}

Samples Bass(double hz, double seconds) {
  const Adsr envelope{0.008, 0.35, 0.55f, 0.12};
  Oscillator sine(Wave::kSine), triangle(Wave::kTriangle);
  OnePole round(700.0);
  return Render(envelope.Length(seconds), [&](double t) {
    const float tone = sine.Next(hz) + 0.35f * round.Lowpass(triangle.Next(hz * 2.0));
    return envelope.At(t, seconds) * tone;
  });
}

Samples Pluck(double hz, double seconds) {
  const Adsr envelope{0.004, 0.18, 0.3f, 0.08};
  Oscillator square(Wave::kSquare), sub(Wave::kTriangle);
  Biquad tone(FilterType::kLowpass, 4000.0, 0.9);
  return Render(envelope.Length(seconds), [&](double t) {
    tone.Set(900.0 + 3500.0 * Ring(t, 0.4), 1.2);
    return envelope.At(t, seconds) * (0.6f * tone.Process(square.Next(hz)) + 0.4f * sub.Next(hz));
  });
}

Samples Pad(double hz, double seconds) {
  const Adsr envelope{0.25, 0.5, 0.7f, 0.6};
  Oscillator left(Wave::kSaw), right(Wave::kSaw, 0.37), under(Wave::kTriangle);
  Biquad warm(FilterType::kLowpass, 1100.0, 0.7);
  return Render(envelope.Length(seconds), [&](double t) {
    // At 440 Hz the saws run at about 438.7 and 441.3 Hz; the start phase of 0.37 keeps their
    // jumps apart at the outset.
    const float tone = left.Next(hz * 0.997) + right.Next(hz * 1.003) + under.Next(hz * 0.5);
    return 0.3f * envelope.At(t, seconds) * warm.Process(tone);
  });
}

Samples Shaker(double seconds, unsigned seed) {
  Noise noise(seed);
  Biquad grains(FilterType::kHighpass, 6500.0, 0.8);
  // Beads hit the wall a moment after the shake starts.
  return Render(seconds, [&](double t) {
    // Half a sine over the clip, zero at the start and full in the middle. Render makes no samples
    // for a length of zero, so the division never sees one.
    const float swell = static_cast<float>(std::sin(kPi * std::min(1.0, t / seconds)));
    return 0.5f * swell * swell * grains.Process(noise.White());
  });
}

Samples Brush(double seconds, unsigned seed) {
  Noise noise(seed);
  Biquad bristles(FilterType::kBandpass, 5000.0, 0.7);
  return Render(seconds, [&](double t) {
    return 0.6f * Onset(t, 0.01) * Ring(t, seconds) * bristles.Process(noise.White());
  });
}

Samples Kick(double seconds) {
  Oscillator sine(Wave::kSine);
  return Render(seconds, [&](double t) {
    // The pitch can change with each sample without a jump because the oscillator accumulates
    // phase rather than deriving it from t.
    const double hz = 55.0 + 95.0 * Ring(t, 0.08);
    return Onset(t, 0.001) * sine.Next(hz) * Ring(t, seconds);
  });
}

Samples Clap(unsigned seed) {
  Noise noise(seed);
  Biquad body(FilterType::kBandpass, 1600.0, 1.2);
  return Render(0.18, [&](double t) {
    // Three quick slaps blur into one clap.
    const double since_slap = t < 0.02 ? std::fmod(t, 0.007) : t - 0.02;
    // since_slap restarts at 0, 7, 14 and 20 ms, the last time with the longer ring: t = 0.016
    // gives 0.002.
    return body.Process(noise.White()) * Ring(since_slap, t < 0.02 ? 0.02 : 0.14);
  });
}

}  // namespace synth
