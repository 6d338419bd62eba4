// The pet in trouble: whimpers, squeaks of pain, refusals, shivers, needing the toilet.
#include "clips.h"
#include "filters.h"
#include "foley.h"
#include "pet_voice.h"

namespace synth {
namespace {

// A falling, trembling whimper.
Samples Sad(std::uint32_t seed, float hz, int sobs) {
  Phrase phrase;
  phrase.seed = seed;
  phrase.tilt = 1.9f;
  phrase.vibrato_hz = 7.5f;
  phrase.vibrato = 0.04f;
  for (int i = 0; i < sobs; ++i) {
    // Each sob falls from 1.1 to 0.72 of the current pitch, so Sad1's first goes from 990 to 648
    // Hz.
    AddSyllable(phrase, {0.34, hz * 1.1f, hz * 0.72f, kVowelU, kVowelO, 0.9f, 0.45f, 0.08});
    // The whole sob shifts down a tenth each time: Sad1's second runs from 891 to about 583 Hz.
    hz *= 0.9f;
  }
  return InRoom(Speak(phrase));
}

Samples Sad1() {
  return Sad(131, 900, 2);
}
Samples Sad2() {
  return Sad(132, 780, 3);
}

// "eek!": short, bright, sharp attack, jumping up in pitch.
Samples Ouch(std::uint32_t seed, float hz, double seconds, const Vowel& vowel) {
  Phrase phrase;
  phrase.seed = seed;
  phrase.tilt = 1.2f;
  // The jump takes the first quarter and then sinks only part of the way back: Ouch1 goes from
  // 1300 to 2080 Hz in 0.05 s and ends at 1560 Hz.
  phrase.pitch_hz = {{0.0, hz}, {0.25 * seconds, hz * 1.6f}, {seconds, hz * 1.2f}};
  // The 8 ms attack is what makes it a squeak of pain, and it is fixed so that longer cries stay
  // just as sharp.
  phrase.voice = {{0.0, 0.0f}, {0.008, 1.0f}, {0.6 * seconds, 0.9f}, {seconds, 0.0f}};
  phrase.breath = {{0.0, 0.3f}, {seconds, 0.1f}, {seconds + 0.02, 0.0f}};
  // The cry opens on kVowelE whatever vowel is asked for, so Ouch2, which passes that same vowel,
  // does not move at all.
  phrase.vowel = VowelPath(kVowelE).Then(0.3 * seconds, vowel);
  return InRoom(Speak(phrase));
}

Samples Ouch1() {
  return Ouch(141, 1300, 0.2, kVowelI);
}
Samples Ouch2() {
  return Ouch(142, 1100, 0.14, kVowelE);
}
Samples Ouch3() {
  return Ouch(143, 1500, 0.26, kVowelI);
}

// "nuh-uh": a hummed "n" opening, then a lower falling "uh".
Samples NuhUh() {
  Phrase phrase;
  phrase.seed = 151;
  phrase.tilt = 1.7f;
  // The mouth is nearly shut at the start and again at 0.2 s. The first syllable and its gap take
  // 0.15 + 0.07 = 0.22 s, so the second closing falls just before the second syllable and opens
  // into it.
  phrase.mouth_hz = {{0.0, 1200.0f}, {0.05, 9000.0f}, {0.2, 1500.0f}, {0.26, 9000.0f}};
  AddSyllable(phrase, {0.15, 640, 580, kVowelM, kVowelUh, 0.9f, 0.2f, 0.07});
  // This one starts higher than the first, 700 against 640 Hz, but drops 250 Hz instead of 60, and
  // that drop makes it final.
  AddSyllable(phrase, {0.24, 700, 450, kVowelUh, kVowelUh, 1.0f, 0.25f, 0.0});
  return InRoom(Speak(phrase));
}

// "pbbbt": lips trilling over a low voice and a lot of air.
Samples Raspberry() {
  Phrase phrase;
  phrase.seed = 152;
  phrase.tilt = 1.3f;
  phrase.flutter_hz = 34.0f;
  phrase.flutter = 0.9f;
  phrase.pitch_hz = {{0.0, 300.0f}, {0.5, 250.0f}};
  phrase.voice = {{0.0, 0.0f}, {0.03, 1.0f}, {0.4, 0.8f}, {0.5, 0.0f}};
  // Air is at full strength from the first instant while the voice needs 0.03 s, and it lasts 0.05
  // s longer, so the trill begins and ends as a puff.
  phrase.breath = {{0.0, 0.9f}, {0.5, 0.5f}, {0.55, 0.0f}};
  phrase.vowel = kVowelU;
  phrase.mouth_hz = 3500.0f;
  return InRoom(Speak(phrase));
}

// Teeth chattering: quick tiny clicks.
Samples Chatter(double seconds, double per_second, unsigned seed) {
  Samples out;
  // The cast rounds the count down: Cold1 asks for 0.56 s at 14 a second, 7.84, and gets 7 clicks.
  // Less than one click's worth gives an empty result. Dividing by a double keeps the start times
  // fractional, and seed + i varies each click.
  for (int i = 0; i < static_cast<int>(seconds * per_second); ++i)
    MixInto(out, NoiseBurst({0.01, FilterType::kBandpass, 3800.0, 3.0, seed + i}), i / per_second, 0.5f);
  return out;
}

// "brrr": trilling lips and a shaking pitch, with chattering teeth under it.
Samples Cold(std::uint32_t seed, float hz, double seconds) {
  Phrase phrase;
  phrase.seed = seed;
  // The lip trill at 27 Hz and the pitch shake at 11 Hz are separate rates, so shivering is heard
  // in both loudness and tone.
  phrase.flutter_hz = 27.0f;
  phrase.flutter = 0.8f;
  phrase.vibrato_hz = 11.0f;
  phrase.vibrato = 0.05f;
  phrase.pitch_hz = {{0.0, hz}, {seconds, hz * 0.85f}};
  phrase.voice = {{0.0, 0.0f}, {0.05, 1.0f}, {0.8 * seconds, 0.7f}, {seconds, 0.0f}};
  phrase.breath = {{0.0, 0.5f}, {seconds, 0.3f}, {seconds + 0.05, 0.0f}};
  phrase.vowel = VowelPath(kVowelU).Then(seconds, kVowelO);
  phrase.mouth_hz = 5000.0f;
  Samples out = Speak(phrase);
  // The teeth cover 0.8 of the length, about where the voice starts its final fade. Cold1's last
  // click starts near 0.48 s of 0.7 s.
  MixInto(out, Chatter(seconds * 0.8, 14.0, seed), 0.05, 0.25f);
  return InRoom(out);
}

Samples Cold1() {
  return Cold(161, 480, 0.7);
}
Samples Cold2() {
  return Cold(162, 600, 0.55);
}

// "nn-nn-nnee!": wriggly, urgent, wobbling.
Samples NeedWc1() {
  Phrase phrase;
  phrase.seed = 201;
  phrase.vibrato_hz = 9.0f;
  phrase.vibrato = 0.05f;
  // These closings must line up with the syllables below: 0.15 s of sound and 0.05 s of gap put
  // the starts at 0.0, 0.2 and 0.4 s. Changing a syllable's length or gap means changing this
  // list.
  for (double at : {0.0, 0.2, 0.4}) phrase.mouth_hz.Then(at, 1500.0f).Then(at + 0.05, 12000.0f);
  AddSyllable(phrase, {0.15, 850, 950, kVowelM, kVowelE, 0.8f, 0.2f, 0.05});
  AddSyllable(phrase, {0.15, 900, 1000, kVowelM, kVowelE, 0.9f, 0.2f, 0.05});
  AddSyllable(phrase, {0.32, 950, 1250, kVowelM, kVowelI, 1.0f, 0.25f, 0.0});
  return InRoom(Speak(phrase));
}

Samples NeedWc2() {
  Phrase phrase;
  phrase.seed = 202;
  phrase.vibrato_hz = 8.0f;
  phrase.vibrato = 0.06f;
  phrase.pitch_hz = {{0.0, 800.0f}, {0.3, 1050.0f}, {0.55, 900.0f}, {0.8, 1150.0f}};
  // Two surges in one breath: the voice dips to 0.6 at 0.3 s, just as the pitch tops its first
  // rise, then returns at full strength for the second.
  phrase.voice = {{0.0, 0.0f}, {0.05, 0.9f}, {0.3, 0.6f}, {0.5, 1.0f}, {0.72, 0.8f}, {0.8, 0.0f}};
  phrase.breath = {{0.0, 0.3f}, {0.8, 0.2f}, {0.85, 0.0f}};
  phrase.vowel = VowelPath(kVowelE).Then(0.3, kVowelI).Then(0.5, kVowelE).Then(0.75, kVowelI);
  return InRoom(Speak(phrase));
}

}  // namespace

// The two refusals are takes of one name although they come from unrelated functions, NuhUh and
// Raspberry.
std::vector<ClipSpec> PetWoeClips() {
  const Family voice = Family::kVoice;
  return {
      {"pet_sad_1", voice, false, Sad1},         {"pet_sad_2", voice, false, Sad2},
      {"pet_ouch_1", voice, false, Ouch1},       {"pet_ouch_2", voice, false, Ouch2},
      {"pet_ouch_3", voice, false, Ouch3},       {"pet_refuse_1", voice, false, NuhUh},
      {"pet_refuse_2", voice, false, Raspberry}, {"pet_cold_1", voice, false, Cold1},
      {"pet_cold_2", voice, false, Cold2},       {"pet_need_wc_1", voice, false, NeedWc1},
      {"pet_need_wc_2", voice, false, NeedWc2},
  };
}

}  // namespace synth
