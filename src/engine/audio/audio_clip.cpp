/*
 * Stores interleaved 16-bit sound and converts it to and from floats. Create checks the format
 * before the private constructor runs, so later divisions by the channel count and the rate never
 * meet zero. GetData and SetData ask Fits first, then share ForEachRun, which splits a copy where
 * it wraps at the clip's end.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace eng {
namespace {
constexpr int kMaxSampleRate = 768000;

int16_t ToSample(float v) {
  if (!(v == v)) return 0;  // NaN
  // The upper bound is one step below 1 because 32768 does not fit in int16_t: 1.0 gives 32767,
  // -1.0 gives -32768.
  return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 32767.0f / 32768) * 32768));
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int sample_rate) {
  if (samples <= 0 || (channels != 1 && channels != 2) || sample_rate <= 0 || sample_rate > kMaxSampleRate)
    throw std::invalid_argument("AudioClip::Create('" + name +
                                "'): needs at least one sample, 1 or 2 channels " + "and a rate of 1.." +
                                std::to_string(kMaxSampleRate) + " Hz");
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), samples, channels, sample_rate));
}

AudioClip::AudioClip(std::string name, int samples, int channels, int sample_rate)
    : name_(std::move(name)),
      samples_(samples),
      channels_(channels),
      sample_rate_(sample_rate),
      data_(static_cast<size_t>(samples) * channels) {}

bool AudioClip::Fits(int offset, size_t size) const {
  return offset >= 0 && offset < samples_ && size % channels_ == 0;
}

namespace {
// Calls copy(clip_index, index, count) over `size` samples from clip sample `start` on, wrapping at the end.
template <class Copy>
void ForEachRun(size_t start, size_t size, size_t clip_size, Copy copy) {
  // Fits has made sure that start lies inside the clip, so each run makes progress. For a clip of
  // 10 samples, start 8 and size 15, the runs are 2, 10 and 3 long; in SetData the later ones
  // overwrite the earlier.
  for (size_t done = 0; done < size; start = 0) {
    size_t n = std::min(size - done, clip_size - start);
    copy(start, done, n);
    done += n;
  }
}
}  // namespace

bool AudioClip::GetData(int offset, std::span<float> out) const {
  if (!Fits(offset, out.size())) return false;
  ForEachRun(static_cast<size_t>(offset) * channels_, out.size(), data_.size(),
             [&](size_t from, size_t to, size_t n) {
               for (size_t i = 0; i < n; ++i) out[to + i] = data_[from + i] * kScale;
             });
  return true;
}

bool AudioClip::SetData(int offset, std::span<const float> in) {
  if (!Fits(offset, in.size())) return false;
  ForEachRun(static_cast<size_t>(offset) * channels_, in.size(), data_.size(),
             [&](size_t to, size_t from, size_t n) {
               for (size_t i = 0; i < n; ++i) data_[to + i] = ToSample(in[from + i]);
             });
  return true;
}

}  // namespace eng
