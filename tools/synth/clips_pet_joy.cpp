// The pet in high spirits: happy chirps, giggles, surprise, splashing, cheering, chatter.
#include "clips.h"
#include "foley.h"
#include "oscillators.h"
#include "pet_voice.h"

namespace synth {
namespace {

// A chirp up and an answer down. The second syllable opens on the vowel the first closed on, so
// the pair reads as one gesture.
Samples Happy1() {
  return Said(101, {{0.16, 750, 1350, kVowelU, kVowelI, 1.0f, 0.15f, 0.03},
                    {0.22, 1250, 900, kVowelI, kVowelU, 0.8f, 0.2f, 0.0}});
}

Samples Happy2() {
  return Said(102,
              {{0.2, 560, 720, kVowelU, kVowelO, 0.8f, 0.35f, 0.05},
               {0.3, 700, 540, kVowelO, kVowelU, 0.9f, 0.35f, 0.0}},
              1.9f);
}

// Each chirp starts 100 Hz above the one before. The last is twice as long and climbs 450 Hz
// instead of 300, which gives the run its finish.
Samples Happy3() {
  return Said(103, {{0.07, 1000, 1300, kVowelE, kVowelI, 0.8f, 0.1f, 0.03},
                    {0.07, 1100, 1400, kVowelE, kVowelI, 0.9f, 0.1f, 0.03},
                    {0.14, 1200, 1650, kVowelUh, kVowelI, 1.0f, 0.12f, 0.0}});
}

// With no gap after the first syllable, the join depends on matching ends: same vowel, and 1500 Hz
// meeting 1450 Hz.
Samples Happy4() {
  return Said(104, {{0.14, 900, 1500, kVowelI, kVowelI, 0.9f, 0.15f, 0.0},
                    {0.26, 1450, 1050, kVowelI, kVowelA, 1.0f, 0.15f, 0.0}});
}

// "hi-hi-hi": breathy bursts, each a little lower and softer than the one before.
Samples Giggle(std::uint32_t seed, int bursts, float start_hz, const Vowel& vowel) {
  Phrase phrase;
  phrase.seed = seed;
  phrase.vibrato = 0.0f;
  // The variation is drawn from the clip's own seed, so a take comes out the same on each run.
  // Draws are used in sequence: adding or removing one changes all the later bursts.
  Noise vary(seed);
  float hz = start_hz;
  float loudness = 1.0f;
  for (int i = 0; i < bursts; ++i) {
    // The puff of air before each burst is scaled by the same loudness, so the "h" fades along
    // with the laugh.
    AddBreath(phrase, 0.025, 0.5f * loudness, vowel, 0.0);
    const double seconds = vary.Uniform(0.05f, 0.075f);
    AddSyllable(phrase,
                {seconds, hz * 1.04f, hz * 0.93f, vowel, vowel, loudness, 0.35f, vary.Uniform(0.03f, 0.05f)});
    // The factor stays below 1, so the pitch can only fall. In Giggle1 the fifth burst is built on
    // something between about 935 and 1201 Hz, down from 1250, at 0.66 of the first one's
    // loudness.
    hz *= vary.Uniform(0.93f, 0.99f);
    loudness *= 0.9f;
  }
  return InRoom(Speak(phrase));
}

Samples Giggle1() {
  return Giggle(111, 5, 1250, kVowelI);
}
Samples Giggle2() {
  return Giggle(112, 4, 1050, kVowelE);
}
Samples Giggle3() {
  return Giggle(113, 7, 1400, kVowelI);
}

// "ooh!": a breathy onset, pitch rising in surprise then settling.
Samples Wow(std::uint32_t seed, float low_hz, float high_hz, double seconds) {
  Phrase phrase;
  phrase.seed = seed;
  phrase.tilt = 1.7f;
  phrase.pitch_hz = {
      {0.0, low_hz}, {0.3 * seconds, high_hz}, {0.6 * seconds, high_hz * 1.05f}, {seconds, high_hz * 0.8f}};
  // The 0.08 s attack is fixed while the later points scale with the length, so a shorter "ooh"
  // starts no more abruptly. The length must keep 0.75 of itself above 0.08 s or the points fall
  // out of order.
  phrase.voice = {{0.0, 0.0f}, {0.08, 1.0f}, {0.75 * seconds, 0.8f}, {seconds, 0.0f}};
  phrase.breath = {{0.0, 0.6f}, {0.07, 0.2f}, {seconds, 0.05f}};
  phrase.vowel = VowelPath(kVowelO).Then(0.4 * seconds, kVowelU);
  return InRoom(Speak(phrase));
}

Samples Wow1() {
  return Wow(121, 560, 980, 0.55);
}
Samples Wow2() {
  return Wow(122, 700, 1250, 0.45);
}

// "wheee!" with the water flying.
Samples Wash(std::uint32_t seed, std::initializer_list<Syllable> squeal) {
  Samples out = Said(seed, squeal, 1.3f);
  // The splash starts just after the squeal and is 0.6 s long, so it is still falling when Wash1's
  // 0.45 s squeal has ended. MixInto lengthens the buffer where needed.
  MixInto(out, Splash(0.6, seed), 0.05, 0.35f);
  return out;
}

Samples Wash1() {
  return Wash(171, {{0.45, 900, 1750, kVowelU, kVowelI, 1.0f, 0.2f, 0.0}});
}
Samples Wash2() {
  return Wash(172, {{0.18, 1000, 1500, kVowelU, kVowelI, 0.9f, 0.2f, 0.04},
                    {0.3, 1200, 1800, kVowelE, kVowelI, 1.0f, 0.25f, 0.0}});
}

// One long shout, drawn as curves because its pitch turns inside a single sound: a leap from 800
// to 1350 Hz in 0.12 s, then a slow sag to 1000 Hz.
Samples Birthday1() {
  Phrase phrase;
  phrase.seed = 181;
  phrase.tilt = 1.3f;
  phrase.pitch_hz = {{0.0, 800.0f}, {0.12, 1350.0f}, {0.5, 1250.0f}, {0.68, 1000.0f}};
  phrase.voice = {{0.0, 0.0f}, {0.03, 1.0f}, {0.55, 0.85f}, {0.7, 0.0f}};
  phrase.breath = {{0.0, 0.2f}, {0.7, 0.1f}, {0.75, 0.0f}};
  phrase.vowel = VowelPath(kVowelI).Then(0.15, kVowelE).Then(0.35, kVowelA);
  return InRoom(Speak(phrase));
}

// Two rising calls. The second starts 100 Hz under the first one's top, then passes it to reach
// 1500 Hz.
Samples Birthday2() {
  return Said(182,
              {{0.2, 700, 1100, kVowelU, kVowelU, 0.9f, 0.2f, 0.03},
               {0.4, 1000, 1500, kVowelU, kVowelO, 1.0f, 0.2f, 0.0}},
              1.3f);
}

// Three quick steps, each 100 Hz higher, lead into a long cheer. The steps start 0.09 s apart, and
// the wider 0.05 s gap after the third sets the cheer off at 0.29 s.
Samples Birthday3() {
  return Said(183,
              {{0.06, 1100, 1300, kVowelI, kVowelI, 0.8f, 0.1f, 0.03},
               {0.06, 1200, 1400, kVowelI, kVowelI, 0.85f, 0.1f, 0.03},
               {0.06, 1300, 1500, kVowelI, kVowelI, 0.9f, 0.1f, 0.05},
               {0.4, 1100, 1600, kVowelE, kVowelA, 1.0f, 0.2f, 0.0}},
              1.3f);
}

// Babble: made-up syllables, each opening from a hum ("m", "n") or a puff ("b", "d").
Samples Talk(std::uint32_t seed, int syllables, float hz, bool asks) {
  static constexpr Vowel kVowels[] = {kVowelA, kVowelE, kVowelI, kVowelO, kVowelU, kVowelUh};
  Phrase phrase;
  phrase.seed = seed;
  phrase.mouth_hz = 14000.0f;
  Noise vary(seed);
  for (int i = 0; i < syllables; ++i) {
    // The cast drops the fraction, so 0 to 5.99 gives indexes 0 to 5, one for each of the six
    // vowels. A new vowel needs a higher limit, and the limit must stay under the table size.
    const Vowel& vowel = kVowels[static_cast<int>(vary.Uniform(0.0f, 5.99f))];
    // The sign of one noise sample serves as a coin toss.
    const bool hummed = vary.White() > 0.0f;
    if (hummed) {
      // The mouth opens from nearly shut within 35 ms. This has to come before AddSyllable, while
      // the cursor still marks where this syllable begins.
      phrase.mouth_hz.Then(phrase.cursor, 1500.0f).Then(phrase.cursor + 0.035, 14000.0f);
    } else {
      AddBreath(phrase, 0.012, 0.4f, kVowelUh, 0.0);  // same vowel as the syllable opens on: no jump
    }
    const bool last = i + 1 == syllables;
    const float start = hz * vary.Uniform(0.9f, 1.15f);
    // Only the last syllable carries the intonation: a question ends at 1.35 times its start, a
    // statement at 0.75. Starting from exactly 950 Hz, a question would end at 1282.5 Hz.
    const float end = last ? start * (asks ? 1.35f : 0.75f) : start * vary.Uniform(0.85f, 1.1f);
    const double seconds = last ? 0.2 : vary.Uniform(0.08f, 0.14f);
    AddSyllable(phrase, {seconds, start, end, hummed ? kVowelM : kVowelUh, vowel, vary.Uniform(0.7f, 1.0f),
                         0.2f, vary.Uniform(0.02f, 0.06f)});
  }
  return InRoom(Speak(phrase));
}

Samples Talk1() {
  return Talk(191, 5, 850, false);
}
Samples Talk2() {
  return Talk(192, 4, 950, true);
}
Samples Talk3() {
  return Talk(193, 7, 800, false);
}

}  // namespace

// The functions are stored here, not their sound, so building this list renders nothing.
std::vector<ClipSpec> PetJoyClips() {
  const Family voice = Family::kVoice;
  return {
      {"pet_happy_1", voice, false, Happy1},       {"pet_happy_2", voice, false, Happy2},
      {"pet_happy_3", voice, false, Happy3},       {"pet_happy_4", voice, false, Happy4},
      {"pet_giggle_1", voice, false, Giggle1},     {"pet_giggle_2", voice, false, Giggle2},
      {"pet_giggle_3", voice, false, Giggle3},     {"pet_wow_1", voice, false, Wow1},
      {"pet_wow_2", voice, false, Wow2},           {"pet_wash_1", voice, false, Wash1},
      {"pet_wash_2", voice, false, Wash2},         {"pet_birthday_1", voice, false, Birthday1},
      {"pet_birthday_2", voice, false, Birthday2}, {"pet_birthday_3", voice, false, Birthday3},
      {"pet_talk_1", voice, false, Talk1},         {"pet_talk_2", voice, false, Talk2},
      {"pet_talk_3", voice, false, Talk3},
  };
}

}  // namespace synth
