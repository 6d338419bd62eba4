// The house sounds' players, shared by the scenes that play clicks.
#pragma once

#include "engine/engine.h"

class SoundManager;

namespace content {

inline constexpr int kSoundSources = 4;  // house sounds that can overlap

// A SoundManager with its sources and the house's clip library, on an object named "Sounds"; with the
// bathroom's library too unless `bathroom` is false (the loading screen needs only its click, and reading
// fewer sounds lets it show sooner).
SoundManager* HouseSounds(eng::Engine& e, bool bathroom = true);

}  // namespace content
