// The pet's throat: a pitch-gliding voiced source plus breath, shaped by moving vowel resonances.
#pragma once

#include <cstdint>

#include "envelope.h"
#include "filters.h"
#include "signal.h"

namespace synth {

// Vowels of a small creature: its short throat puts every resonance about 1.45 times higher than a
// grown-up's.
inline constexpr Vowel kVowelA{1250, 2250, 4100};  // "ah"
inline constexpr Vowel kVowelE{800, 3000, 4200};   // "eh"
inline constexpr Vowel kVowelI{450, 3900, 4800};   // "ee"
inline constexpr Vowel kVowelO{750, 1300, 3800};   // "oh"
inline constexpr Vowel kVowelU{520, 1250, 3700};   // "oo"
inline constexpr Vowel kVowelUh{900, 2000, 3900};  // "uh"
inline constexpr Vowel kVowelM{350, 1600, 3500};   // hum with the mouth closed (use with mouth_hz)

// A vowel that moves over time.
class VowelPath {
 public:
  VowelPath(const Vowel& start) : f1_(start.f1), f2_(start.f2), f3_(start.f3) {}  // a vowel that stays
  VowelPath& Then(double seconds, const Vowel& vowel);
  Vowel At(double seconds) const { return {f1_.At(seconds), f2_.At(seconds), f3_.At(seconds)}; }

 private:
  Curve f1_, f2_, f3_;
};

struct Phrase {
  Curve pitch_hz = 800.0f;  // fundamental
  Curve voice = 0.0f;       // 0..1 loudness of the voiced part
  Curve breath = 0.0f;      // 0..1 loudness of breath noise (h, sighs, sniffs)
  VowelPath vowel = kVowelA;
  Curve tilt = 1.5f;          // source brightness: 1 squeaky .. 2.5 soft and round
  Curve mouth_hz = 14000.0f;  // lip low-pass: low values close the mouth (hums, munching)
  float vibrato_hz = 5.5f;    // rate of the pitch wobble
  float vibrato = 0.018f;     // its depth, fraction of the pitch
  float jitter = 0.03f;       // slow random pitch drift, fraction of the pitch
  float flutter_hz = 0.0f;    // loudness pulsing: purr, lip trill, burp rasp; 0 = none
  float flutter = 0.0f;       // 0..1 depth of the pulsing
  std::uint32_t seed = 1;     // breath and drift randomness
  double cursor = 0.0;        // s: where AddSyllable puts the next syllable
};

// One voiced syllable, appended at the phrase's cursor.
struct Syllable {
  double seconds = 0.15;      // voiced length
  float from_hz = 800;        // pitch at the start ...
  float to_hz = 800;          // ... gliding to this at the end
  Vowel from = kVowelUh;      // vowel at the start ...
  Vowel to = kVowelA;         // ... reached at 60 % of the syllable
  float loudness = 1.0f;      // 0..1
  float breathiness = 0.25f;  // breath noise under the voice, 0..1 of the loudness
  double gap = 0.04;          // s of silence after it
};

void AddSyllable(Phrase& phrase, const Syllable& syllable);
// Breath only (an "h", a sniff, a sigh), appended at the cursor.
void AddBreath(Phrase& phrase, double seconds, float loudness, const Vowel& shape, double gap);

Samples Speak(const Phrase& phrase);

}  // namespace synth
