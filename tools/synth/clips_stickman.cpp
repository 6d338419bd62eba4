// Rope Swing's effects: the spring's boing and its after-twang, and the fall that ends a run.
#include "clips.h"
#include "effects.h"
#include "foley.h"
#include "instruments.h"
#include "score.h"

namespace synth {
namespace {

constexpr RoomSettings kSmallRoom{0.12f, 0.45f, 0.5f};

// A springy "boing": a low thump that bends up, with a bright pluck on top.
Samples Boing() {
  Samples out = Thump(160.0, 520.0, 0.22);
  MixInto(out, Pluck(NoteHz("G4"), 0.16), 0.02, 0.45f);
  return Trimmed(out, 0.3);
}

// The spring still ringing a moment later: two light chimes.
Samples Twang() {
  Samples out = MusicBox(NoteHz("D6"), 0.12);
  MixInto(out, MusicBox(NoteHz("A6"), 0.12), 0.06, 0.6f);
  return Trimmed(WithRoom(out, kSmallRoom, 0.1), 0.35);
}

// Down and out: a falling whoosh, a soft bump and two sad notes.
Samples Lost() {
  Samples out = Whoosh(0.3, 2200.0, 400.0, 71);
  MixInto(out, Kick(0.25), 0.22, 0.7f);
  MixInto(out, Mallet(NoteHz("E4"), 0.2), 0.3, 0.5f);
  MixInto(out, Mallet(NoteHz("C4"), 0.3), 0.45, 0.5f);
  return Trimmed(WithRoom(out, kSmallRoom, 0.15), 0.9);
}

}  // namespace

std::vector<ClipSpec> StickmanClips() {
  const Family fx = Family::kEffect;
  return {
      {"swing_boing", fx, false, Boing},
      {"swing_twang", fx, false, Twang},
      {"swing_lost", fx, false, Lost},
  };
}

}  // namespace synth
