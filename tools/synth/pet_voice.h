// Shared by the pet's clip files.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "voice.h"

namespace synth {

// A touch of room so the voice sits in the house instead of inside the speaker.
Samples InRoom(const Samples& dry);
// Syllables said one after another, with the room.
Samples Said(std::uint32_t seed, std::initializer_list<Syllable> syllables, float tilt = 1.5f);

}  // namespace synth
