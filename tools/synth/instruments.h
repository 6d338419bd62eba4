// Pitched voices for the music and the interface chimes. Each renders one note of `seconds` held
// length; percussive ones ring on past it by themselves.
#pragma once

#include "signal.h"

namespace synth {

Samples Mallet(double hz, double seconds);    // soft marimba-like wooden bar
Samples Bell(double hz, double seconds);      // bright metallic chime, slightly inharmonic
Samples MusicBox(double hz, double seconds);  // thin shimmering tine
Samples Bass(double hz, double seconds);      // round plucked bass
Samples Pluck(double hz, double seconds);     // bouncy filtered square lead
Samples Pad(double hz, double seconds);       // soft warm sustained chord tone

// Unpitched kit, `seed` varies each hit.
Samples Shaker(double seconds, unsigned seed);
Samples Brush(double seconds, unsigned seed);
Samples Kick(double seconds);
Samples Clap(unsigned seed);

}  // namespace synth
