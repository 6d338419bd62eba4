// The bathroom: bath water, shower, soap, ice, toilet, teeth.
#include <cmath>

#include "clips.h"
#include "filters.h"
#include "foley.h"
#include "instruments.h"
#include "oscillators.h"
#include "score.h"

namespace synth {
namespace {

// A stream of water: band-passed noise whose loudness churns, with bubbles rising in it.
Samples Pour(double seconds, double bubbles_per_second, unsigned seed) {
  Noise noise(seed), churn_source(seed + 1);
  Biquad stream(FilterType::kBandpass, 1100.0, 0.6);
  OnePole churn(12.0);
  Samples out = Render(seconds, [&](double t) {
    const float swell = static_cast<float>(std::sin(kPi * t / seconds));
    const float turbulence = 0.6f + 25.0f * std::abs(churn.Lowpass(churn_source.White()));
    return 0.5f * swell * turbulence * stream.Process(noise.White());
  });
  for (int i = 0; i < static_cast<int>(seconds * bubbles_per_second); ++i) {
    const double at = noise.Uniform(0.0f, static_cast<float>(seconds * 0.9));
    MixInto(out,
            Bubble(noise.Uniform(400.0f, 1600.0f), noise.Uniform(0.02f, 0.06f), noise.Uniform(0.5f, 1.5f)),
            at, noise.Uniform(0.05f, 0.2f));
  }
  return Trimmed(out, seconds);
}

Samples Water() {
  Samples out = Splash(0.6, 501);
  MixInto(out, Pour(1.1, 35.0, 502), 0.1, 0.8f);
  return Trimmed(out, 1.2);
}

Samples Shower() {
  constexpr double kLoop = 2.0, kOverlap = 0.25;
  Noise noise(511), drops(512);
  Biquad spray(FilterType::kBandpass, 4500.0, 0.6);
  Biquad patter(FilterType::kBandpass, 900.0, 0.7);
  Biquad soft_top(FilterType::kLowpass, 9000.0, 0.7);
  Samples out = Render(kLoop + kOverlap, [&](double) {
    const float n = noise.White();
    return soft_top.Process(0.6f * spray.Process(n) + 0.25f * patter.Process(n));
  });
  // Drops hitting the tub; none so close to the end that the loop would cut it.
  for (int i = 0; i < 60; ++i) {
    const double at = drops.Uniform(0.0f, static_cast<float>(kLoop + kOverlap - 0.08));
    MixInto(out, Bubble(drops.Uniform(1500.0f, 4000.0f), 0.02, 0.8), at, drops.Uniform(0.05f, 0.15f));
  }
  out.resize(SampleCount(kLoop + kOverlap));
  CrossfadeIntoLoop(out, SampleCount(kLoop));
  return out;
}

Samples SoapBubble() {
  Samples out = Bubble(850.0, 0.055, 1.8);
  MixInto(out, NoiseBurst({0.004, FilterType::kHighpass, 3000.0, 0.8, 521}), 0.045, 0.5f);
  return Trimmed(out, 0.07);
}

// Squish, squish: muffled noise pulsing with the scrubbing hand, fizzing with tiny bubbles.
Samples Foam() {
  Noise noise(531), fizz(532);
  Biquad squish(FilterType::kBandpass, 1100.0, 1.5);
  Samples out = Render(0.4, [&](double t) {
    const float strokes = static_cast<float>(std::pow(std::sin(kPi * t / 0.13), 2.0));
    return strokes * squish.Process(noise.White());
  });
  for (int i = 0; i < 30; ++i) {
    MixInto(out, Bubble(fizz.Uniform(2500.0f, 5000.0f), 0.012, 0.6), fizz.Uniform(0.0f, 0.36f),
            fizz.Uniform(0.05f, 0.15f));
  }
  return Trimmed(out, 0.4);
}

// Ice forming: sharp crackles, a glassy shimmer sliding up, and a shiver of cold air.
Samples Freeze() {
  Samples out = Rattle(0.6, 70.0, 6500.0, 541);
  Oscillator glass(Wave::kSine), shimmer(Wave::kSine);
  MixInto(out,
          Render(0.7,
                 [&](double t) {
                   const double hz = 2500.0 * std::pow(2.0, t / 0.7);
                   const float swell = static_cast<float>(std::sin(kPi * t / 0.7));
                   return 0.04f * swell * (glass.Next(hz) + 0.5f * shimmer.Next(hz * 1.5));
                 }),
          0.05);
  MixInto(out, Glitter(0.45, 10, 543), 0.05, 0.6f);
  Samples shiver = Whoosh(0.7, 3000.0, 6000.0, 542);
  for (std::size_t i = 0; i < shiver.size(); ++i)
    shiver[i] *= static_cast<float>(0.6 + 0.4 * std::sin(2.0 * kPi * 14.0 * i / kSampleRate));
  MixInto(out, shiver, 0.0, 0.4f);
  return Trimmed(out, 0.8);
}

// Melting: drops plinking (sines that jump up in pitch) over tines sliding down.
Samples Thaw() {
  Samples out;
  const double drips[4][2] = {{0.0, 900.0}, {0.22, 1200.0}, {0.4, 800.0}, {0.58, 1050.0}};
  for (const auto& [at, hz] : drips) MixInto(out, Bubble(hz, 0.08, 2.5), at, 0.6f);
  const char* notes[] = {"E7", "C7", "A6", "G6", "E6"};
  for (int i = 0; i < 5; ++i)
    MixInto(out, Trimmed(MusicBox(NoteHz(notes[i]), 0.1), 0.4), 0.05 + 0.1 * i, 0.2f);
  return Trimmed(out, 0.8);
}

// A cute flush: the rush of water swirling down, a gurgle, and a last bloop.
Samples Flush() {
  Noise noise(551), gurgles(552);
  Biquad rush(FilterType::kBandpass, 800.0, 0.8);
  Samples out = Render(1.3, [&](double t) {
    const double x = t / 1.3;
    rush.Set(700.0 + 1800.0 * std::sin(kPi * x), 0.8);
    const float swirl = static_cast<float>(0.7 + 0.3 * std::sin(2.0 * kPi * (3.0 + 4.0 * x) * t));
    const float swell = static_cast<float>(std::pow(std::sin(kPi * std::min(1.0, 1.2 * x)), 0.7));
    return swell * swirl * rush.Process(noise.White());
  });
  for (int i = 0; i < 18; ++i) {
    const double at = 0.4 + 0.8 * std::pow(gurgles.Uniform(0.0f, 1.0f), 0.7);
    MixInto(out, Bubble(gurgles.Uniform(200.0f, 600.0f), gurgles.Uniform(0.05f, 0.1f), 1.2), at,
            gurgles.Uniform(0.2f, 0.45f));
  }
  MixInto(out, Bubble(320.0, 0.18, 1.5), 1.25, 0.7f);
  return Trimmed(out, 1.5);
}

// Back and forth: four strokes a second, brighter one way than the other, blending smoothly between
// the two. The strokes repeat exactly every second, so the crossfaded noise loops cleanly.
Samples Brushing() {
  constexpr double kLoop = 1.0, kStroke = 0.25, kOverlap = 0.1;
  Noise noise(561);
  Biquad forth(FilterType::kBandpass, 4500.0, 1.0), back(FilterType::kBandpass, 3000.0, 1.0);
  Samples out = Render(kLoop + kOverlap, [&](double t) {
    const float pressure = static_cast<float>(0.25 + 0.75 * std::pow(std::sin(kPi * t / kStroke), 2.0));
    const float forwards = static_cast<float>(0.5 + 0.5 * std::cos(kPi * t / kStroke));
    const float n = noise.White();
    return pressure * (forwards * forth.Process(n) + 0.8f * (1.0f - forwards) * back.Process(n));
  });
  CrossfadeIntoLoop(out, SampleCount(kLoop));
  return out;
}

// A tiny vacuum: motor hum (whole-number frequencies repeat exactly each second) plus rushing air
// with a whistle that wobbles twice a second.
Samples Vacuum() {
  constexpr double kLoop = 1.0, kOverlap = 0.1;
  Noise noise(571);
  Biquad air(FilterType::kBandpass, 1600.0, 0.8);
  Biquad whistle(FilterType::kBandpass, 2400.0, 12.0);
  Samples out = Render(kLoop + kOverlap, [&](double t) {
    whistle.Set(2400.0 + 200.0 * std::sin(2.0 * kPi * 2.0 * t), 12.0);
    const float n = noise.White();
    return 0.6f * air.Process(n) + 0.6f * whistle.Process(n);
  });
  CrossfadeIntoLoop(out, SampleCount(kLoop));
  Oscillator motor(Wave::kSaw);
  OnePole soften(900.0);
  // The first second only lets the filter settle, so the hum at the start matches the hum at the end.
  Samples hum = Render(2.0 * kLoop, [&](double) { return 0.12f * soften.Lowpass(motor.Next(150.0)); });
  hum.erase(hum.begin(), hum.begin() + static_cast<std::ptrdiff_t>(SampleCount(kLoop)));
  MixInto(out, hum, 0.0);
  return out;
}

Samples TeethSparkle() {
  Samples out = Bell(NoteHz("A6"), 0.2);
  MixInto(out, Bell(NoteHz("E7"), 0.2), 0.06, 0.6f);
  MixInto(out, Glitter(0.3, 8, 581), 0.05, 0.5f);
  return Trimmed(out, 0.5);
}

}  // namespace

std::vector<ClipSpec> BathClips() {
  const Family fx = Family::kEffect;
  return {
      {"bath_water", fx, false, Water},       {"bath_shower", fx, true, Shower},
      {"bath_bubble", fx, false, SoapBubble}, {"bath_foam", fx, false, Foam},
      {"bath_freeze", fx, false, Freeze},     {"bath_thaw", fx, false, Thaw},
      {"toilet_flush", fx, false, Flush},     {"teeth_brush", fx, true, Brushing},
      {"teeth_vacuum", fx, true, Vacuum},     {"teeth_sparkle", fx, false, TeethSparkle},
  };
}

}  // namespace synth
