// The pet's body: yawning, snoring, tumbling, purring, relief, sniffing.
#include "clips.h"
#include "filters.h"
#include "foley.h"
#include "pet_voice.h"

namespace synth {
namespace {

// The breath of a big yawn: opening wide, squeaking at the top, closing on a sighing "mm".
Samples Yawn(std::uint32_t seed, float hz, double seconds) {
  // Every key time below is a fraction of the length, so a shorter yawn keeps its shape. Yawn1
  // (480 Hz, 1.5 s) peaks at 816 Hz after 0.375 s; Yawn2 (560 Hz, 1.2 s) peaks at 952 Hz after 0.3
  // s.
  const double s = seconds;
  Phrase phrase;
  phrase.seed = seed;
  phrase.tilt = 1.9f;
  phrase.vibrato = 0.01f;
  phrase.pitch_hz = {{0.0, hz}, {0.25 * s, hz * 1.7f}, {0.55 * s, hz * 1.4f}, {0.8 * s, hz * 0.75f}};
  // The voice is gone at 0.8 of the length while the breath below runs to the end, so the last
  // fifth is air alone: 1.2 s to 1.5 s in Yawn1.
  phrase.voice = {{0.0, 0.0f}, {0.1 * s, 0.6f}, {0.3 * s, 1.0f}, {0.65 * s, 0.7f}, {0.8 * s, 0.0f}};
  phrase.breath = {{0.0, 0.3f}, {0.3 * s, 0.3f}, {0.75 * s, 0.45f}, {0.9 * s, 0.3f}, {s, 0.0f}};
  // Giving kVowelA at both 0.3 and 0.6 keeps the mouth wide between them; with one entry the vowel
  // would have no held middle.
  phrase.vowel = VowelPath(kVowelO).Then(0.3 * s, kVowelA).Then(0.6 * s, kVowelA).Then(0.8 * s, kVowelO);
  phrase.mouth_hz = {{0.7 * s, 12000.0f}, {0.85 * s, 2500.0f}};
  return InRoom(Speak(phrase));
}

Samples Yawn1() {
  return Yawn(301, 480, 1.5);
}
Samples Yawn2() {
  return Yawn(302, 560, 1.2);
}

// In: the soft palate flutters on a low, muffled voice. Out: a breathy little whistle.
Samples Snore(std::uint32_t seed, float hz, double in_seconds, double out_seconds) {
  // Each breath direction gets its own phrase because flutter, tilt and mouth are set once per
  // phrase, and only the in-breath flutters.
  Phrase in;
  in.seed = seed;
  in.tilt = 1.6f;
  in.flutter_hz = 32.0f;
  in.flutter = 0.85f;
  in.pitch_hz = {{0.0, hz}, {in_seconds, hz * 1.15f}};
  in.voice = {{0.0, 0.0f}, {0.5 * in_seconds, 0.8f}, {in_seconds, 0.0f}};
  in.breath = {{0.0, 0.0f}, {0.5 * in_seconds, 0.9f}, {in_seconds, 0.0f}};
  in.vowel = kVowelO;
  in.mouth_hz = 2500.0f;
  Phrase out;
  out.seed = seed + 1;
  out.tilt = 2.2f;
  out.pitch_hz = {{0.0, 950.0f}, {out_seconds, 700.0f}};
  // At 0.08 against 0.5 of breath, the voice is just a hint of pitch inside the air.
  out.voice = {{0.0, 0.0f}, {0.3 * out_seconds, 0.08f}, {out_seconds, 0.0f}};
  out.breath = {{0.0, 0.0f}, {0.2 * out_seconds, 0.5f}, {out_seconds, 0.0f}};
  out.vowel = VowelPath(kVowelU).Then(out_seconds, kVowelO);
  Samples snore = Speak(in);
  // The out-breath starts 0.1 s after the in-breath has faded: at 1.05 s in Snore1, ending at 1.85
  // s. The room is added after mixing, so both halves share it.
  MixInto(snore, Speak(out), in_seconds + 0.1, 0.7f);
  return InRoom(snore);
}

Samples Snore1() {
  return Snore(311, 130, 0.95, 0.8);
}
Samples Snore2() {
  return Snore(312, 150, 0.8, 1.0);
}

// "whoa" going over, a bump on the floor, a small bounce.
Samples Fall(std::uint32_t seed, float hz, bool oof) {
  Phrase whoa;
  whoa.seed = seed;
  whoa.tilt = 1.5f;
  // These times are fixed seconds, not fractions, because the bump below is pinned to 0.42 s, the
  // moment the voice reaches zero. Move one and the other has to follow.
  whoa.pitch_hz = {{0.0, hz}, {0.12, hz * 1.12f}, {0.4, hz * 0.55f}};
  whoa.voice = {{0.0, 0.0f}, {0.04, 1.0f}, {0.3, 0.8f}, {0.42, 0.0f}};
  whoa.breath = {{0.0, 0.5f}, {0.05, 0.2f}, {0.45, 0.0f}};
  whoa.vowel = VowelPath(kVowelU).Then(0.15, kVowelO).Then(0.35, kVowelA);
  Samples out = Speak(whoa);
  MixInto(out, Thump(150.0, 55.0, 0.3), 0.42, 1.2f);
  MixInto(out, NoiseBurst({0.12, FilterType::kLowpass, 500.0, 0.7, seed}), 0.42, 0.8f);
  // The bounce comes 0.16 s after the bump at a third of its level, 0.4 against 1.2.
  MixInto(out, Thump(120.0, 60.0, 0.15), 0.58, 0.4f);
  // The grunt enters 0.04 s after the bounce, so it sounds like an answer to it. It takes the next
  // seed so its noise differs from the "whoa".
  if (oof) MixInto(out, Said(seed + 1, {{0.12, 520, 380, kVowelUh, kVowelU, 0.7f, 0.4f, 0.0}}), 0.62, 0.6f);
  return InRoom(out);
}

Samples Fall1() {
  return Fall(371, 900, false);
}
Samples Fall2() {
  return Fall(372, 1000, true);
}

// Breathing in and out through a purring throat.
Samples Purr(std::uint32_t seed, float hz, float pulse_hz, int breaths, double breath_seconds) {
  Phrase phrase;
  phrase.seed = seed;
  phrase.tilt = 1.8f;
  phrase.flutter_hz = pulse_hz;
  phrase.flutter = 0.9f;
  phrase.jitter = 0.04f;
  phrase.vowel = kVowelU;
  phrase.mouth_hz = 2800.0f;
  // Even breaths go in and odd ones go out, so Purr1 (2 breaths) ends breathing out and Purr2 (3
  // breaths) ends breathing in.
  for (int i = 0; i < breaths; ++i) {
    // Breathing in is softer, airier and a little higher.
    const bool in = i % 2 == 0;
    const double at = i * breath_seconds;
    const double mid = at + 0.5 * breath_seconds;
    // Each breath ends on the level the next one starts with, 0.15 here and 0.2 for the air below,
    // so the two points that share a time agree and the curve has no step. In Purr1 that join is
    // at 0.72 s.
    phrase.voice.Then(at, 0.15f).Then(mid, in ? 0.55f : 1.0f).Then(at + breath_seconds, 0.15f);
    phrase.breath.Then(at, 0.2f).Then(mid, in ? 0.8f : 0.5f).Then(at + breath_seconds, 0.2f);
    // Pitch has one point per breath, at its middle. Purr1 gets 242 Hz at 0.36 s and 220 Hz at
    // 1.08 s.
    phrase.pitch_hz.Then(mid, in ? hz * 1.1f : hz);
  }
  // The loop leaves voice and breath above zero, so both need this closing fade. Purr1's breaths
  // end at 1.44 s and it is silent by 1.49 s.
  phrase.voice.Then(breaths * breath_seconds + 0.05, 0.0f);
  phrase.breath.Then(breaths * breath_seconds + 0.05, 0.0f);
  return InRoom(Speak(phrase));
}

Samples Purr1() {
  return Purr(381, 220, 26, 2, 0.72);
}
Samples Purr2() {
  return Purr(382, 200, 23, 3, 0.48);
}

// "aah": relief, sinking in pitch and running out into breath.
Samples Wee() {
  Phrase phrase;
  phrase.seed = 391;
  phrase.tilt = 1.8f;
  phrase.pitch_hz = {{0.0, 820.0f}, {0.15, 780.0f}, {0.7, 520.0f}, {0.9, 460.0f}};
  phrase.voice = {{0.0, 0.0f}, {0.12, 0.9f}, {0.5, 0.8f}, {0.85, 0.0f}};
  // The breath swells again as the voice sinks and lasts 0.15 s longer, which makes the ending a
  // sigh.
  phrase.breath = {{0.0, 0.6f}, {0.1, 0.3f}, {0.7, 0.45f}, {1.0, 0.0f}};
  phrase.vowel = VowelPath(kVowelA).Then(0.7, kVowelUh);
  return InRoom(Speak(phrase));
}

// Air pulled in through a small nose: hissy breath with high resonances.
Samples Sniff(std::uint32_t seed, std::initializer_list<double> sniffs) {
  constexpr Vowel kNose{1800, 4300, 6500};
  Phrase phrase;
  phrase.seed = seed;
  // Each call appends to the phrase, so the list order is the order heard; Sniff2 is three quick
  // sniffs and a long one. No syllable is added, which leaves the sound to the breath.
  for (double seconds : sniffs) AddBreath(phrase, seconds, 1.0f, kNose, 0.07);
  return InRoom(Speak(phrase));
}

Samples Sniff1() {
  return Sniff(401, {0.07, 0.07});
}
Samples Sniff2() {
  return Sniff(402, {0.05, 0.05, 0.05, 0.14});
}

}  // namespace

// Each entry holds a function that takes no arguments, which is why the numbered wrappers above
// exist: they fix the seed, pitch and length of one take.
std::vector<ClipSpec> PetBodyClips() {
  const Family voice = Family::kVoice;
  return {
      {"pet_yawn_1", voice, false, Yawn1},   {"pet_yawn_2", voice, false, Yawn2},
      {"pet_snore_1", voice, false, Snore1}, {"pet_snore_2", voice, false, Snore2},
      {"pet_fall_1", voice, false, Fall1},   {"pet_fall_2", voice, false, Fall2},
      {"pet_purr_1", voice, false, Purr1},   {"pet_purr_2", voice, false, Purr2},
      {"pet_wee_1", voice, false, Wee},      {"pet_sniff_1", voice, false, Sniff1},
      {"pet_sniff_2", voice, false, Sniff2},
  };
}

}  // namespace synth
