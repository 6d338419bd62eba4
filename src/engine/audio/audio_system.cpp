#include "engine/audio/audio_system.h"

#include <algorithm>

namespace eng {
void AudioSystem::Render(float* stereo, int frames) { std::fill(stereo, stereo + 2 * frames, 0.0f); }
}  // namespace eng
