// What the audio tests share: WAV files made in memory, test tones, measures of rendered sound, and a
// running engine whose mixer is rendered the way the platform does it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "support/engine_fixture.h"

namespace audio_test {

// The bytes of a WAV file of `frames` frames; `sample(frame, channel)` gives -1..1.
struct WavLayout {
  uint16_t format = 1;  // 1 PCM, 3 float, 0xFFFE extensible (PCM inside)
  uint16_t channels = 1;
  uint32_t rate = 44100;
  uint16_t bits = 16;
  int frames = 100;
};

inline void PutLe(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
}

template <class Sample>
std::string MakeWav(const WavLayout& w, Sample sample) {
  std::string fmt;
  PutLe(fmt, w.format, 2);
  PutLe(fmt, w.channels, 2);
  PutLe(fmt, w.rate, 4);
  PutLe(fmt, w.rate * w.channels * w.bits / 8, 4);
  PutLe(fmt, w.channels * w.bits / 8, 2);
  PutLe(fmt, w.bits, 2);
  if (w.format == 0xFFFE) {
    PutLe(fmt, 22, 2);      // extension size
    PutLe(fmt, w.bits, 2);  // valid bits
    PutLe(fmt, 0, 4);       // channel mask
    PutLe(fmt, 1, 2);       // sub-format: PCM, then the rest of its GUID
    fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
  }
  std::string data;
  for (int f = 0; f < w.frames; ++f)
    for (int c = 0; c < w.channels; ++c) {
      double v = sample(f, c);
      if (w.format == 3) {
        float x = static_cast<float>(v);
        uint32_t raw;
        std::memcpy(&raw, &x, 4);
        PutLe(data, raw, 4);
      } else if (w.bits == 8) {
        PutLe(data, static_cast<uint32_t>(std::lround(v * 127 + 128)), 1);
      } else {
        double full = std::ldexp(1.0, w.bits - 1) - 1;
        PutLe(data, static_cast<uint32_t>(static_cast<int32_t>(std::lround(v * full))), w.bits / 8);
      }
    }
  std::string out = "RIFF";
  PutLe(out, static_cast<uint32_t>(4 + 8 + fmt.size() + 8 + data.size()), 4);
  out += "WAVE";
  out += "fmt ";
  PutLe(out, static_cast<uint32_t>(fmt.size()), 4);
  out += fmt;
  out += "data";
  PutLe(out, static_cast<uint32_t>(data.size()), 4);
  return out + data;
}

// A mono sine clip.
inline std::shared_ptr<eng::AudioClip> Sine(double hz, double seconds, float amplitude = 0.5f,
                                            int rate = 48000) {
  int frames = static_cast<int>(std::lround(seconds * rate));
  auto clip = eng::AudioClip::Create("sine", frames, 1, rate);
  std::vector<float> samples(frames);
  for (int i = 0; i < frames; ++i)
    samples[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
  clip->SetData(0, samples);
  return clip;
}

// One side of interleaved stereo.
inline std::vector<float> Left(const std::vector<float>& stereo) {
  std::vector<float> out(stereo.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) out[i] = stereo[2 * i];
  return out;
}

// Frequency from upward zero crossings between the first and the last one in [from, to).
inline double MeasureHz(const std::vector<float>& mono, size_t from, size_t to, int rate = 48000) {
  size_t first = 0, last = 0;
  int crossings = 0;
  for (size_t i = from + 1; i < to; ++i)
    if (mono[i - 1] < 0 && mono[i] >= 0) {
      if (crossings++ == 0) first = i;
      last = i;
    }
  return crossings > 1 ? (crossings - 1) * static_cast<double>(rate) / (last - first) : 0;
}

inline float Peak(const std::vector<float>& v, size_t from = 0, size_t to = SIZE_MAX) {
  float peak = 0;
  for (size_t i = from; i < std::min(to, v.size()); ++i) peak = std::max(peak, std::abs(v[i]));
  return peak;
}

// Frames whose sound is above `threshold`: how long something was heard.
inline int AudibleFrames(const std::vector<float>& mono, float threshold = 1e-3f) {
  int n = 0;
  for (float x : mono) n += std::abs(x) > threshold;
  return n;
}

class AudioTest : public test::EngineTest {
 protected:
  static constexpr int kBlock = 1600;  // what the platform renders for one 1/30 s frame

  eng::AudioSystem& Audio() { return E().Audio(); }

  eng::AudioSource* MakeSource(std::shared_ptr<eng::AudioClip> clip, const std::string& name = "speaker") {
    eng::AudioSource* s = E().CreateObject(name)->Add<eng::AudioSource>();
    s->clip = std::move(clip);
    return s;
  }

  // Steps `frames` frames, rendering after each as the platform does; returns all rendered stereo.
  std::vector<float> StepAndRender(int frames, int block = kBlock) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
      Step();
      Append(out, block);
    }
    return out;
  }

  void Append(std::vector<float>& out, int block) {
    size_t at = out.size();
    out.resize(at + 2 * block);
    Audio().Render(out.data() + at, block);
  }
};

}  // namespace audio_test
