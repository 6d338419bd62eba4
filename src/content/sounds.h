// The house sounds' players, shared by the scenes that play clicks.
#pragma once

#include "engine/engine.h"

class SoundManager;

namespace content {

inline constexpr int kSoundSources = 4;  // house sounds that can overlap

// A SoundManager with its sources and both clip libraries, on an object named "Sounds".
SoundManager* HouseSounds(eng::Engine& e);

}  // namespace content
