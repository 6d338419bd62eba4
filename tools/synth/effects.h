// Room and echo: a little space makes dry synthetic sounds warm.
#pragma once

#include <array>
#include <vector>

#include "filters.h"
#include "signal.h"

namespace synth {

// A small room: parallel damped feedback combs into series all-passes.
class Reverb {
 public:
  // `room` 0..1: how long it rings (0.85 is about 1.5 s). `damping` 0..1: how fast the highs die.
  Reverb(float room, float damping);
  float Process(float x);  // the wet signal only

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t at = 0;
    float low = 0;  // damping filter state
  };
  struct Allpass {
    std::vector<float> line;
    std::size_t at = 0;
  };
  std::array<Comb, 6> combs_;
  std::array<Allpass, 2> allpasses_;
  float feedback_;
  float damping_;
};

struct RoomSettings {
  float mix = 0.2f;      // wet level added to the dry sound
  float room = 0.6f;     // see Reverb
  float damping = 0.5f;  // see Reverb
};

// One-shots: dry plus room, with `tail_seconds` more at the end for it to ring out.
Samples WithRoom(const Samples& dry, const RoomSettings& settings, double tail_seconds);
// Loops: the room is fed the loop twice and the second round kept, so the end rings into the start.
void AddRoomToLoop(Samples& loop, const RoomSettings& settings);

// Repeats after `delay_seconds`, each `feedback` times the one before, low-passed a little each time.
Samples WithEcho(const Samples& dry, double delay_seconds, float feedback, double tail_seconds);

}  // namespace synth
