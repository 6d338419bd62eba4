// Reads a WAV file's bytes into a clip: PCM 8, 16, 24 or 32-bit, or 32-bit float; mono or stereo;
// any rate. Malformed files give no clip and a reason, never a crash.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace eng {

struct WavResult {
  std::shared_ptr<AudioClip> clip;  // none when the file cannot be played
  std::string problem;              // why there is no clip, or what was wrong with the one there is
};

WavResult DecodeWav(std::string_view bytes, const std::string& clip_name);

}  // namespace eng
