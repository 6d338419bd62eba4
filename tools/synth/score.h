// Writing music down as text: "C5:1 E5:0.5 G5:0.5 -:2 C4+E4+G4:4" is notes (or chords joined by +)
// with their length in beats after the colon; "-" is a rest and "|" a bar line that only helps reading.
#pragma once

#include <string_view>

#include "signal.h"

namespace synth {

using Instrument = Samples (*)(double hz, double seconds);

// "A4" = 440 Hz; sharps "F#3", flats "Bb2". Octaves 0..9.
double NoteHz(std::string_view name);

struct Part {
  Instrument instrument;
  double bpm;
  float gain;
  unsigned seed;  // small deterministic changes of loudness and timing, so it sounds played
};

// Plays `notes` from `start_beat` on into `out`; returns the beat after the last note.
double Play(Samples& out, const Part& part, std::string_view notes, double start_beat);

// Unpitched hits on a grid: "X" strong, "x" soft, "-" nothing, one character per step.
struct Hits {
  Samples (*make)(unsigned seed);  // one hit; the seed changes with every hit
  double bpm;
  double step_beats;  // 0.5 = eighths
  float gain;
  unsigned seed;
};

// Plays `steps` from `start_beat` on into `out`; returns the beat after the last step.
double PlayHits(Samples& out, const Hits& hits, std::string_view steps, double start_beat);

}  // namespace synth
