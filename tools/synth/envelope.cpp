/*
 * Turns a time in seconds into a level or value. Curve searches a time-ordered list of points and
 * eases between neighbours, Adsr works out a note's level from its own length, and Ring is a plain
 * decay. None of them keeps a playing position, so times may be asked for in any order.
 */
#include "envelope.h"

#include <algorithm>
#include <cmath>

#include "signal.h"

namespace synth {

Curve::Curve(float constant) : points_{{0.0, constant}} {}

Curve::Curve(std::initializer_list<std::pair<double, float>> points) : points_(points) {
  if (points_.empty()) points_.push_back({0.0, 0.0f});
}

Curve& Curve::Then(double seconds, float value) {
  points_.push_back({std::max(seconds, End()), value});
  return *this;
}

float Curve::At(double seconds) const {
  if (seconds <= points_.front().first) return points_.front().second;
  if (seconds >= End()) return points_.back().second;
  // Finds the first point strictly later than `seconds`. The two early returns ensure that it has
  // a neighbour before it, and t1 > t0 holds even where points share a time, so the division below
  // is sound.
  const auto next = std::upper_bound(points_.begin(), points_.end(), seconds,
                                     [](double t, const auto& point) { return t < point.first; });
  const auto& [t1, v1] = *next;
  const auto& [t0, v0] = *(next - 1);
  const double x = (seconds - t0) / (t1 - t0);
  const double smooth = 0.5 - 0.5 * std::cos(kPi * x);
  return static_cast<float>(v0 + (v1 - v0) * smooth);
}

float Adsr::At(double seconds, double note_seconds) const {
  auto held = [this](double t) {
    if (t < attack) return static_cast<float>(t / attack);
    if (t < attack + decay) return static_cast<float>(1.0 - (1.0 - sustain) * (t - attack) / decay);
    return sustain;
  };
  if (seconds < 0) return 0.0f;
  if (seconds < note_seconds) return held(seconds);
  const double since_off = seconds - note_seconds;
  if (since_off >= release) return 0.0f;
  // The release starts from the level reached at note off, so a note let go halfway through its
  // attack fades from 0.5 without a jump.
  return held(note_seconds) * static_cast<float>(1.0 - since_off / release);
}

float Ring(double seconds, double ring_seconds) {
  if (seconds < 0) return 0.0f;
  // ln(1000) = 6.9: -60 dB.
  return static_cast<float>(std::exp(-6.9078 * seconds / ring_seconds));
}

}  // namespace synth
