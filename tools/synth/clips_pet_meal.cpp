// The pet at the table: munching, swallowing, burping, humming with delight, a rumbling tummy.
#include <cmath>

#include "clips.h"
#include "filters.h"
#include "foley.h"
#include "oscillators.h"
#include "pet_voice.h"

namespace synth {
namespace {

// One bite: jaw clack, a crunch, and a closed-mouth "mm" of pleasure.
Samples Munch(std::uint32_t seed, float hz) {
  Phrase hum;
  hum.seed = seed;
  hum.tilt = 1.8f;
  // The jaw opens and shuts once inside the 0.18 s hum: muffled at the start, widest at 0.08 s and
  // closed again by 0.16 s.
  hum.mouth_hz = {{0.0, 1300.0f}, {0.08, 3500.0f}, {0.16, 1300.0f}};
  AddSyllable(hum, {0.18, hz, hz * 0.9f, kVowelM, kVowelUh, 0.7f, 0.2f, 0.0});
  // The bite is returned without a room, because Chew adds one over the finished row of bites.
  Samples out = Speak(hum);
  MixInto(out, Rattle(0.07, 350.0, 2600.0, seed), 0.0, 0.9f);
  MixInto(out, NoiseBurst({0.02, FilterType::kBandpass, 1400.0, 3.0, seed + 1}), 0.0, 0.5f);
  return out;
}

Samples Chew(std::uint32_t seed, int bites, double every_seconds, float hz) {
  Samples out;
  Noise vary(seed);
  // Munch uses its seed and the one after it, so steps of 10 keep the bites' noise apart: Chew1
  // uses 321 and 322, then 331 and 332. Bites start 0.26 s apart there, leaving 0.08 s between the
  // 0.18 s hums.
  for (int i = 0; i < bites; ++i)
    MixInto(out, Munch(seed + 10 * i, hz * vary.Uniform(0.92f, 1.08f)), i * every_seconds,
            vary.Uniform(0.8f, 1.0f));
  return InRoom(out);
}

Samples Chew1() {
  return Chew(321, 2, 0.26, 520);
}
Samples Chew2() {
  return Chew(322, 3, 0.22, 600);
}
Samples Chew3() {
  return Chew(323, 4, 0.2, 480);
}

// "glk-ulp": a wet drop in the throat, then a small closing voice.
Samples Gulp(std::uint32_t seed, float hz, int swallows) {
  Samples out;
  for (int i = 0; i < swallows; ++i) {
    // The parts of a swallow overlap: the drop at once, the bubble 0.03 s later and the voice from
    // 0.07 to 0.19 s. Starting the next swallow at 0.28 s keeps two gulps distinct.
    const double at = i * 0.28;
    MixInto(out, Thump(480.0, 170.0, 0.09), at, 0.8f);
    MixInto(out, Bubble(260.0, 0.07, 1.6), at + 0.03, 0.5f);
    // A fresh phrase per swallow lets its times count from zero; the offset is applied when it is
    // mixed in.
    Phrase ulp;
    ulp.seed = seed + i;
    ulp.tilt = 1.8f;
    // The mouth closes over exactly the syllable's 0.12 s, in step with the vowel moving to
    // kVowelM. Change both lengths together.
    ulp.mouth_hz = {{0.0, 8000.0f}, {0.12, 1200.0f}};
    AddSyllable(ulp, {0.12, hz, hz * 0.75f, kVowelU, kVowelM, 0.8f, 0.2f, 0.0});
    MixInto(out, Speak(ulp), at + 0.07, 0.6f);
  }
  return InRoom(out);
}

Samples Gulp1() {
  return Gulp(331, 700, 1);
}
Samples Gulp2() {
  return Gulp(332, 620, 2);
}

// A low rasping voice, rounded by a closing mouth; a tiny squeak of surprise after it.
Samples Burp(std::uint32_t seed, float hz, double seconds, bool squeak) {
  Phrase phrase;
  phrase.seed = seed;
  phrase.tilt = 1.3f;
  phrase.flutter_hz = 42.0f;
  phrase.flutter = 0.7f;
  phrase.jitter = 0.06f;
  phrase.pitch_hz = {{0.0, hz}, {0.3 * seconds, hz * 1.1f}, {seconds, hz * 0.85f}};
  // The onset is a fixed 0.02 s, so a longer burp still starts as abruptly.
  phrase.voice = {{0.0, 0.0f}, {0.02, 1.0f}, {0.7 * seconds, 0.8f}, {seconds, 0.0f}};
  phrase.vowel = VowelPath(kVowelO).Then(0.4 * seconds, kVowelA).Then(seconds, kVowelU);
  phrase.mouth_hz = {{0.0, 7000.0f}, {seconds, 2000.0f}};
  Samples out = Speak(phrase);
  // The squeak waits 0.08 s after the voice has died away, so Burp1's comes at 0.48 s. Being mixed
  // in before InRoom, it shares the burp's room.
  if (squeak)
    MixInto(out, Said(seed + 1, {{0.07, 1300, 1600, kVowelI, kVowelI, 0.6f, 0.1f, 0.0}}), seconds + 0.08);
  return InRoom(out);
}

Samples Burp1() {
  return Burp(341, 230, 0.4, true);
}
Samples Burp2() {
  return Burp(342, 280, 0.25, false);
}

// "mmm!": a closed-mouth hum that sings up and down, opening to "ah!" when it is really good.
Samples Yum(std::uint32_t seed, float hz, double seconds, bool opens) {
  const double s = seconds;
  Phrase phrase;
  phrase.seed = seed;
  phrase.tilt = 1.7f;
  phrase.vibrato_hz = 6.5f;
  phrase.vibrato = 0.025f;
  // The tune rises, dips and ends on its highest note: Yum1 goes 520, 650, 582 and 806 Hz.
  phrase.pitch_hz = {{0.0, hz}, {0.3 * s, hz * 1.25f}, {0.6 * s, hz * 1.12f}, {s, hz * 1.55f}};
  phrase.voice = {{0.0, 0.0f}, {0.06, 0.8f}, {0.6 * s, 0.9f}, {0.9 * s, 1.0f}, {s, 0.0f}};
  phrase.breath = {{0.0, 0.1f}, {s, 0.1f}, {s + 0.02, 0.0f}};
  // The vowel holds the hum until 0.7 of the length and reaches its end at 0.85, the same times as
  // the mouth below, so lips and vowel open together. In Yum1 that is 0.49 s to 0.595 s.
  phrase.vowel = VowelPath(kVowelM).Then(0.7 * s, kVowelM).Then(0.85 * s, opens ? kVowelA : kVowelM);
  phrase.mouth_hz = {{0.0, 1400.0f}, {0.7 * s, 1600.0f}, {0.85 * s, opens ? 12000.0f : 2000.0f}};
  return InRoom(Speak(phrase));
}

Samples Yum1() {
  return Yum(351, 520, 0.7, true);
}
Samples Yum2() {
  return Yum(352, 600, 0.55, false);
}

// A tummy rumbling: muffled low noise with a few slow gurgles rising inside it.
Samples Rumble(double seconds, unsigned seed) {
  // Two generators with different seeds keep the slow swelling independent of the noise it shapes.
  Noise noise(seed), swell(seed + 1);
  Biquad belly(FilterType::kLowpass, 180.0, 0.9);
  OnePole churn(6.0);
  Samples out = Render(seconds, [&](double t) {
    // Half a sine wave: zero at both ends and 1 in the middle, so the rumble fades in and out
    // without a click.
    const float shape = static_cast<float>(std::sin(kPi * t / seconds));
    // Smoothing white noise this heavily leaves very small values, hence the factor of 40. The 0.5
    // keeps some rumble going between swells. Both filters carry state from sample to sample, so
    // each must run once per sample, in order.
    return shape * (0.5f + 40.0f * std::abs(churn.Lowpass(swell.White()))) * belly.Process(noise.White());
  });
  // The gurgle pitches come from the generator that has just supplied the rumble, so changing the
  // length changes them too. At 0.6 s the gurgles start at 0.06, 0.21 and 0.33 s.
  for (double at : {0.1 * seconds, 0.35 * seconds, 0.55 * seconds})
    MixInto(out, Bubble(noise.Uniform(90.0f, 140.0f), 0.18, 1.2), at, 0.5f);
  return out;
}

Samples Hungry(std::uint32_t seed, float hz, bool whine_first) {
  Phrase whine;
  whine.seed = seed;
  whine.tilt = 1.7f;
  whine.vibrato = 0.03f;
  whine.pitch_hz = {{0.0, hz}, {0.2, hz * 1.3f}, {0.5, hz * 0.9f}};
  whine.voice = {{0.0, 0.0f}, {0.05, 0.9f}, {0.35, 0.8f}, {0.5, 0.0f}};
  whine.breath = {{0.0, 0.3f}, {0.5, 0.3f}, {0.55, 0.0f}};
  whine.vowel = VowelPath(kVowelE).Then(0.45, kVowelU);
  Samples out = Rumble(0.6, seed);
  // Only the rumble is doubled, so this has to come before the whine is mixed in.
  for (float& s : out) s *= 2.0f;
  // With whine_first the whine and rumble start together. Otherwise the whine enters at 0.5 s,
  // over the last 0.1 s of the 0.6 s rumble.
  MixInto(out, Speak(whine), whine_first ? 0.0 : 0.5, 0.8f);
  return InRoom(out);
}

Samples Hungry1() {
  return Hungry(361, 720, false);
}
Samples Hungry2() {
  return Hungry(362, 800, true);
}

}  // namespace

std::vector<ClipSpec> PetMealClips() {
  const Family voice = Family::kVoice;
  return {
      {"pet_chew_1", voice, false, Chew1},     {"pet_chew_2", voice, false, Chew2},
      {"pet_chew_3", voice, false, Chew3},     {"pet_gulp_1", voice, false, Gulp1},
      {"pet_gulp_2", voice, false, Gulp2},     {"pet_burp_1", voice, false, Burp1},
      {"pet_burp_2", voice, false, Burp2},     {"pet_yum_1", voice, false, Yum1},
      {"pet_yum_2", voice, false, Yum2},       {"pet_hungry_1", voice, false, Hungry1},
      {"pet_hungry_2", voice, false, Hungry2},
  };
}

}  // namespace synth
