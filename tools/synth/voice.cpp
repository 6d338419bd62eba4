#include "voice.h"

#include <algorithm>
#include <cmath>

#include "oscillators.h"

namespace synth {

VowelPath& VowelPath::Then(double seconds, const Vowel& vowel) {
  f1_.Then(seconds, vowel.f1);
  f2_.Then(seconds, vowel.f2);
  f3_.Then(seconds, vowel.f3);
  return *this;
}

void AddSyllable(Phrase& phrase, const Syllable& s) {
  const double at = phrase.cursor;
  const double attack = std::min(0.025, s.seconds * 0.25);
  const double release = std::min(0.05, s.seconds * 0.35);
  const double end = at + s.seconds;
  phrase.voice.Then(at, 0.0f)
      .Then(at + attack, s.loudness)
      .Then(end - release, 0.85f * s.loudness)
      .Then(end, 0.0f);
  phrase.breath.Then(at, 0.0f)
      .Then(at + attack * 0.5, s.breathiness * s.loudness)
      .Then(end, 0.3f * s.breathiness * s.loudness)
      .Then(end + 0.02, 0.0f);
  phrase.pitch_hz.Then(at, s.from_hz).Then(end, s.to_hz);
  phrase.vowel.Then(at, s.from).Then(at + 0.6 * s.seconds, s.to);
  phrase.cursor = end + s.gap;
}

void AddBreath(Phrase& phrase, double seconds, float loudness, const Vowel& shape, double gap) {
  const double at = phrase.cursor;
  phrase.breath.Then(at, 0.0f).Then(at + 0.3 * seconds, loudness).Then(at + seconds, 0.0f);
  phrase.vowel.Then(at, shape).Then(at + seconds, shape);
  phrase.cursor = at + seconds + gap;
}

Samples Speak(const Phrase& phrase) {
  const double length = std::max(phrase.voice.End(), phrase.breath.End()) + 0.03;
  Samples out(SampleCount(length), 0.0f);
  HarmonicSource source;
  Noise noise(phrase.seed);
  OnePole drift(3.0);           // slow wander of the pitch
  OnePole breath_air(600.0);    // breath is air: keep its rumble out ...
  OnePole breath_soft(5000.0);  // ... and its hiss soft
  OnePole body(900.0);          // some of the plain source keeps the fundamental round
  FormantFilter throat(260.0);  // wide: a small, soft throat
  OnePole lips(14000.0);
  const double vibrato_phase = noise.Uniform(0.0f, 1.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    if (i % 16 == 0) {
      throat.Set(phrase.vowel.At(t));
      lips.SetCutoff(phrase.mouth_hz.At(t));
    }
    // The 3 Hz low-pass leaves white noise at about 1/100 of full scale.
    const double wobble = phrase.vibrato * std::sin(2.0 * kPi * (phrase.vibrato_hz * t + vibrato_phase)) +
                          phrase.jitter * 100.0 * drift.Lowpass(noise.White());
    const double hz = phrase.pitch_hz.At(t) * (1.0 + wobble);
    float pulse = 1.0f;
    if (phrase.flutter > 0.0f) {
      const double cycle = 0.5 + 0.5 * std::sin(2.0 * kPi * phrase.flutter_hz * t);
      pulse = static_cast<float>(1.0 - phrase.flutter + phrase.flutter * cycle * cycle);
    }
    const float voiced = phrase.voice.At(t) * pulse * source.Next(hz, phrase.tilt.At(t));
    const float air =
        phrase.breath.At(t) * (0.5f + 0.5f * pulse) * breath_soft.Lowpass(breath_air.Highpass(noise.White()));
    // Band-passing keeps only a sliver of the noise's power, hence its larger share going in.
    const float shaped = throat.Process(voiced + 3.0f * air) + 0.15f * body.Lowpass(voiced) + 0.05f * voiced;
    out[i] = lips.Lowpass(shaped);
  }
  return out;
}

}  // namespace synth
