// Bubble Blast's effects: a bubble joining the chain, a pop, the destroyer's blast, the colour
// selector's sweep, and a chain too short to pop.
#include "clips.h"
#include "effects.h"
#include "foley.h"
#include "instruments.h"
#include "score.h"

namespace synth {
namespace {

constexpr RoomSettings kSmallRoom{0.12f, 0.45f, 0.5f};

// A bright little "plink" that says the bubble is taken.
Samples Link() {
  Samples out = Bubble(NoteHz("E6"), 0.09, 0.35);
  MixInto(out, MusicBox(NoteHz("B6"), 0.08), 0.0, 0.35f);
  return Trimmed(out, 0.16);
}

// A round wet pop: a burst of air and a bubble tone that jumps up as it bursts.
Samples Pop() {
  Samples out = NoiseBurst({0.03, FilterType::kBandpass, 2600.0, 1.2, 41});
  MixInto(out, Bubble(NoteHz("A5"), 0.07, 0.9), 0.004, 0.9f);
  MixInto(out, Thump(520.0, 260.0, 0.05), 0.0, 0.4f);
  return Trimmed(out, 0.13);
}

// The destroyer: a soft boom under a crackle of popping bubbles.
Samples Blast() {
  Samples out = Kick(0.3);
  MixInto(out, Whoosh(0.35, 3000.0, 600.0, 43), 0.0, 0.6f);
  MixInto(out, Rattle(0.3, 40.0, 2400.0, 47), 0.03, 0.5f);
  return Trimmed(WithRoom(out, kSmallRoom, 0.15), 0.6);
}

// The colour selector: a rising rainbow of chimes.
Samples Sweep() {
  Samples out;
  double at = 0.0;
  for (const char* note : {"C6", "D6", "E6", "G6", "A6", "C7"}) {
    MixInto(out, Bell(NoteHz(note), 0.12), at, 0.5f);
    at += 0.05;
  }
  MixInto(out, Glitter(0.35, 6, 53), 0.05, 0.4f);
  return Trimmed(WithRoom(out, kSmallRoom, 0.15), 0.75);
}

// Too short to pop: two soft falling bloops.
Samples Short() {
  Samples out = Bubble(NoteHz("E5"), 0.08, -0.3);
  MixInto(out, Bubble(NoteHz("B4"), 0.1, -0.3), 0.09);
  return Trimmed(out, 0.25);
}

}  // namespace

std::vector<ClipSpec> BubbleBlastClips() {
  const Family fx = Family::kEffect;
  return {
      {"bubble_link", fx, false, Link},   {"bubble_pop", fx, false, Pop},
      {"bubble_blast", fx, false, Blast}, {"bubble_sweep", fx, false, Sweep},
      {"bubble_short", fx, false, Short},
  };
}

}  // namespace synth
