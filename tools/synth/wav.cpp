/*
 * Turns float samples into a complete WAV file in one forward pass, taking the sizes from the
 * sample count so the header needs no patching afterwards.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace synth {
namespace {

// Shifting puts the lowest byte first whatever the host's byte order, as RIFF requires: 0x01020304
// goes out as 04 03 02 01.
void PutU32(std::ofstream& out, std::uint32_t v) {
  const char bytes[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                         static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
  out.write(bytes, 4);
}

void PutU16(std::ofstream& out, std::uint16_t v) {
  const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
  out.write(bytes, 2);
}

}  // namespace

bool WriteWav(const std::string& path, const Samples& samples) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  constexpr std::uint16_t kBytesPerSample = 2;
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  out.write("RIFF", 4);
  // Counts what follows this field: the 44 header bytes less the first 8.
  PutU32(out, 36 + data_bytes);
  out.write("WAVEfmt ", 8);
  PutU32(out, 16);  // PCM format chunk size
  PutU16(out, 1);   // PCM
  PutU16(out, 1);   // mono
  PutU32(out, kSampleRate);
  PutU32(out, kSampleRate * kBytesPerSample);
  PutU16(out, kBytesPerSample);
  PutU16(out, 16);
  out.write("data", 4);
  PutU32(out, data_bytes);
  for (float s : samples) {
    // Scaling by 32767 keeps both extremes symmetric: -1 gives -32767, and 0.5 gives 16383.5,
    // rounded to 16384.
    const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
  }
  return static_cast<bool>(out);
}

}  // namespace synth
