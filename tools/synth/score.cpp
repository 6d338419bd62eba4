/*
 * Reads a line of text from left to right, keeps a running position in beats and mixes each
 * rendered note or hit into the output at that time. Both players return the position they
 * reached, so a caller can start the next section there. Malformed notes throw.
 */
#include "score.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "oscillators.h"

namespace synth {
namespace {

// Cuts the token off the front of text; an empty result means only spaces were left.
std::string_view NextToken(std::string_view& text) {
  const auto start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start);
  const auto end = text.find(' ');
  const std::string_view token = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end);
  return token;
}

}  // namespace

double NoteHz(std::string_view name) {
  static constexpr int kSemitoneOfLetter[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note");
  int semitone = kSemitoneOfLetter[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#' || name[at] == 'b') {
    semitone += name[at] == '#' ? 1 : -1;
    ++at;
  }
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') throw std::invalid_argument("bad note");
  // A4 gives 12 * 5 + 9 = 69, hence 440 Hz; Bb2 gives 12 * 3 + 10 = 46, about 116.5 Hz.
  const int midi = 12 * (name[at] - '0' + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

double Play(Samples& out, const Part& part, std::string_view notes, double start_beat) {
  const double beat_seconds = 60.0 / part.bpm;
  Noise feel(part.seed);
  double beat = start_beat;
  for (std::string_view token = NextToken(notes); !token.empty(); token = NextToken(notes)) {
    if (token == "|") continue;
    const auto colon = token.find(':');
    if (colon == std::string_view::npos) throw std::invalid_argument("note without length");
    const double beats = std::stod(std::string(token.substr(colon + 1)));
    std::string_view chord = token.substr(0, colon);
    if (chord != "-") {
      // Downbeats a little stronger; every note slightly different in loudness and time.
      const bool on_beat = std::abs(beat - std::round(beat)) < 1e-6;
      const float gain = part.gain * (on_beat ? 1.0f : 0.85f) * feel.Uniform(0.9f, 1.05f);
      // Drawn once per token, so a chord's notes start together. The delay is never added to beat,
      // so it cannot build up.
      const double at = beat * beat_seconds + feel.Uniform(0.0f, 0.006f);
      while (!chord.empty()) {
        const auto plus = chord.find('+');
        const std::string_view name = chord.substr(0, plus);
        MixInto(out, part.instrument(NoteHz(name), beats * beat_seconds), at, gain);
        chord.remove_prefix(plus == std::string_view::npos ? chord.size() : plus + 1);
      }
    }
    beat += beats;
  }
  return beat;
}

double PlayHits(Samples& out, const Hits& hits, std::string_view steps, double start_beat) {
  const double beat_seconds = 60.0 / hits.bpm;
  Noise feel(hits.seed);
  double beat = start_beat;
  unsigned seed = hits.seed;
  for (char step : steps) {
    if (step == 'X' || step == 'x') {
      const float gain = hits.gain * (step == 'X' ? 1.0f : 0.6f) * feel.Uniform(0.85f, 1.05f);
      // Only sounding steps advance the seed; the first hit gets hits.seed + 1.
      MixInto(out, hits.make(++seed), beat * beat_seconds + feel.Uniform(0.0f, 0.005f), gain);
    }
    // Any character takes up a step, so a space or "|" would shift the grid here, unlike in Play.
    beat += hits.step_beats;
  }
  return beat;
}

}  // namespace synth
