// 16-bit PCM mono WAV output.
#pragma once

#include <string>

#include "signal.h"

namespace synth {

// Writes `samples` (clamped to -1..1) at kSampleRate; false when the file cannot be written.
bool WriteWav(const std::string& path, const Samples& samples);

}  // namespace synth
