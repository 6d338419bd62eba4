/*
 * Walks the chunks of a RIFF WAVE file in order until it reaches the samples, then returns a clip
 * or the reason there is none. The fmt chunk has to come before the data chunk, as its checked
 * fields decide how the data bytes split into frames and samples. On a little-endian machine
 * 16-bit samples are copied whole; other samples are decoded to floats one by one and handed to
 * the clip. Chunks with other ids are stepped over.
 */
#include "engine/audio/wav_decoder.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace eng {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;  // the real format is in the first two bytes of its sub-format
constexpr size_t kMinFmtSize = 16;
constexpr size_t kSubFormatAt = 24;
constexpr uint32_t kMaxSampleRate = 768000;

// Goes from the last byte down, so the first byte ends up lowest: 44 AC gives 0xAC44, or 44100.
// The caller makes sure that `size` bytes exist at `at`.
uint32_t ReadLe(std::string_view bytes, size_t at, int size) {
  uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
  return v;
}

struct Format {
  uint16_t tag = 0;
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t block_align = 0;
  uint16_t bits = 0;
};

// The reason the format cannot be played, or empty.
std::string CheckFormat(const Format& f) {
  if (f.tag != kFormatPcm && f.tag != kFormatFloat)
    return "format " + std::to_string(f.tag) + " is neither PCM nor float";
  if (f.channels != 1 && f.channels != 2) return std::to_string(f.channels) + " channels (1 or 2 play)";
  if (f.rate == 0 || f.rate > kMaxSampleRate) return "sample rate " + std::to_string(f.rate);
  bool pcm_bits = f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
  if (f.tag == kFormatPcm ? !pcm_bits : f.bits != 32)
    return std::to_string(f.bits) + "-bit " + (f.tag == kFormatPcm ? "PCM" : "float");
  // Frames are counted by block_align but samples are found by bits, so the two must agree: 16-bit
  // stereo needs 2 * 16 / 8 = 4. This also rules out a zero divisor.
  if (f.block_align != f.channels * f.bits / 8) return "block size " + std::to_string(f.block_align);
  return {};
}

Format ParseFormat(std::string_view fmt) {
  Format f;
  f.tag = ReadLe(fmt, 0, 2);
  f.channels = ReadLe(fmt, 2, 2);
  f.rate = ReadLe(fmt, 4, 4);
  f.block_align = ReadLe(fmt, 12, 2);
  f.bits = ReadLe(fmt, 14, 2);
  // With the tag replaced here, the later checks and decoding see plain PCM or float. A chunk too
  // short to hold a sub-format keeps the extensible tag, which CheckFormat rejects.
  if (f.tag == kFormatExtensible && fmt.size() >= kSubFormatAt + 2) f.tag = ReadLe(fmt, kSubFormatAt, 2);
  return f;
}

float DecodeSample(std::string_view bytes, size_t at, const Format& f) {
  switch (f.bits) {
    case 8:
      // 8-bit samples are unsigned with silence at 128: 0 becomes -1 and 255 becomes 127/128.
      return (static_cast<uint8_t>(bytes[at]) - 128) / 128.0f;
    case 16:
      return static_cast<int16_t>(ReadLe(bytes, at, 2)) / 32768.0f;
    case 24:
      // The shift moves the sign bit of the 24-bit value to bit 31, so the cast gives the right
      // sign: 0x800000 becomes 0x80000000, which is -1.
      return static_cast<int32_t>(ReadLe(bytes, at, 3) << 8) / 2147483648.0f;
    default:
      if (f.tag == kFormatPcm) return static_cast<int32_t>(ReadLe(bytes, at, 4)) / 2147483648.0f;
      float v;
      uint32_t raw = ReadLe(bytes, at, 4);
      std::memcpy(&v, &raw, sizeof v);
      return std::isfinite(v) ? v : 0.0f;  // one bad sample must not poison the whole mix
  }
}

WavResult Fail(std::string problem) {
  return {nullptr, std::move(problem)};
}

}  // namespace

WavResult DecodeWav(std::string_view bytes, const std::string& clip_name) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    return Fail("not a RIFF WAVE file");
  Format format;
  bool have_format = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    std::string_view id = bytes.substr(at, 4);
    size_t size = ReadLe(bytes, at + 4, 4);
    size_t body = at + 8;
    // Cannot wrap below zero, as the loop's condition leaves room for the 8-byte header.
    size_t available = bytes.size() - body;
    if (id == "fmt ") {
      if (size < kMinFmtSize || size > available) return Fail("broken fmt chunk");
      format = ParseFormat(bytes.substr(body, size));
      if (std::string problem = CheckFormat(format); !problem.empty()) return Fail(problem);
      have_format = true;
    } else if (id == "data") {
      if (!have_format) return Fail("data before the fmt chunk");
      std::string problem;
      // A cut-off file still plays what it has: the clip is returned together with this problem.
      if (size > available) {
        problem = "data cut short: " + std::to_string(available) + " of " + std::to_string(size) + " bytes";
        size = available;
      }
      // Rounds down, so a partial frame at the end is dropped: 10 bytes of 4-byte frames give 2
      // frames.
      size_t frames = size / format.block_align;
      if (frames == 0) return Fail("no samples");
      if (frames > static_cast<size_t>(INT32_MAX)) return Fail("too long");
      auto clip = AudioClip::Create(clip_name, static_cast<int>(frames), format.channels, format.rate);
      const size_t count = frames * format.channels;
      if (format.bits == 16 && std::endian::native == std::endian::little) {
        // The common case (our own sounds), kept as it is: start-up reads every house sound.
        std::memcpy(clip->MutableData().data(), bytes.data() + body, count * sizeof(int16_t));
      } else {
        const size_t bytes_per_sample = format.bits / 8;
        std::vector<float> samples(count);
        for (size_t i = 0; i < count; ++i)
          samples[i] = DecodeSample(bytes, body + i * bytes_per_sample, format);
        clip->SetData(0, std::span<const float>(samples));
      }
      return {clip, problem};
    }
    if (size > available) break;
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  return Fail(have_format ? "no data chunk" : "no fmt chunk");
}

}  // namespace eng
