// Ball Merge's effects: two balls merging, a ball let go from the dropper, and the top ball's level.
#include "clips.h"
#include "effects.h"
#include "foley.h"
#include "instruments.h"
#include "score.h"

namespace synth {
namespace {

constexpr RoomSettings kSmallRoom{0.12f, 0.45f, 0.5f};

// A squishy "bloop" that jumps up: two balls become one bigger one.
Samples Merge() {
  Samples out = Bubble(NoteHz("C5"), 0.1, 1.4);
  MixInto(out, Thump(380.0, 180.0, 0.08), 0.0, 0.5f);
  MixInto(out, MusicBox(NoteHz("G6"), 0.1), 0.05, 0.3f);
  return Trimmed(out, 0.22);
}

// A short airy slide and a soft wooden tick: the ball is let go.
Samples Drop() {
  Samples out = Whoosh(0.14, 1800.0, 700.0, 61);
  MixInto(out, Mallet(NoteHz("E5"), 0.08), 0.0, 0.5f);
  return Trimmed(out, 0.18);
}

// The top ball: a rising fanfare of chimes over a sparkle.
Samples Level() {
  Samples out;
  double at = 0.0;
  for (const char* note : {"C6", "E6", "G6", "C7"}) {
    MixInto(out, Bell(NoteHz(note), 0.2), at, 0.5f);
    at += 0.08;
  }
  MixInto(out, Pluck(NoteHz("C5"), 0.3), 0.24, 0.35f);
  MixInto(out, Glitter(0.5, 8, 67), 0.1, 0.4f);
  return Trimmed(WithRoom(out, kSmallRoom, 0.2), 0.95);
}

}  // namespace

std::vector<ClipSpec> ShooterClips() {
  const Family fx = Family::kEffect;
  return {
      {"shooter_merge", fx, false, Merge},
      {"shooter_drop", fx, false, Drop},
      {"shooter_level", fx, false, Level},
  };
}

}  // namespace synth
