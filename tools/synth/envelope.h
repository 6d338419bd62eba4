// Shapes over time: breakpoint curves (pitch glides, loudness, vowel paths) and ADSR envelopes.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace synth {

// Values at given times with smooth (cosine) steps between them; flat before the first and after the
// last point. A single point is a constant.
class Curve {
 public:
  Curve(float constant);  // a plain number is a flat curve
  Curve(std::initializer_list<std::pair<double, float>> points);

  // Adds a point; times must not go backwards.
  Curve& Then(double seconds, float value);
  float At(double seconds) const;
  double End() const { return points_.back().first; }

 private:
  std::vector<std::pair<double, float>> points_;
};

struct Adsr {
  double attack = 0.01;  // s from 0 to full
  double decay = 0.1;    // s from full down to sustain
  float sustain = 0.7f;  // 0..1 level held until note off
  double release = 0.2;  // s from note off down to 0

  // Level at `seconds` after note on, for a note released at `note_seconds`.
  float At(double seconds, double note_seconds) const;
  // Note plus release: how long the sound lasts.
  double Length(double note_seconds) const { return note_seconds + release; }
};

// exp decay that has fallen by 60 dB after `ring_seconds`: the bell/pluck/knock envelope.
float Ring(double seconds, double ring_seconds);

}  // namespace synth
