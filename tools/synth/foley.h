// Everyday noises built from filtered noise and short tones: clicks, knocks, water, paper, air.
#pragma once

#include "filters.h"
#include "signal.h"

namespace synth {

// A water bubble: a sine whose pitch rises as it rings away.
Samples Bubble(double hz, double seconds, double rise);

// Filtered noise that rings away over `seconds` (-60 dB at the end): ticks, knocks, taps.
struct Burst {
  double seconds = 0.05;
  FilterType type = FilterType::kBandpass;
  double hz = 2000;
  double q = 1.0;
  unsigned seed = 1;
};
Samples NoiseBurst(const Burst& burst);

// A pitched knock: sine falling from `from_hz` to `to_hz`, ringing away over `seconds`.
Samples Thump(double from_hz, double to_hz, double seconds);

// Many tiny random clicks: paper, confetti, crackling ice, gravel in a bag. `per_second` on average,
// each a burst around `hz`.
Samples Rattle(double seconds, double per_second, double hz, unsigned seed);

// Air rushing past: noise through a band-pass sweeping from `from_hz` to `to_hz`, swelling and fading.
Samples Whoosh(double seconds, double from_hz, double to_hz, unsigned seed);

// Water hitting water: a noisy slap followed by a cloud of rising bubbles.
Samples Splash(double seconds, unsigned seed);

// Glitter: high pentatonic tine pings starting within `seconds` and ringing on past it,
// thinning out, over a faint airy hiss.
Samples Glitter(double seconds, int pings, unsigned seed);

}  // namespace synth
