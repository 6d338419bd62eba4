// A sound in memory: 16-bit samples, mono or stereo, interleaved, at the clip's own sample rate. The
// mixer turns them into floats as it plays (half the memory of float samples; the files are 16-bit).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
 public:
  // A silent clip of `samples` frames (per channel). Fails loudly on a size, channel count (1 or 2)
  // or rate the mixer cannot play.
  static std::shared_ptr<AudioClip> Create(std::string name, int samples, int channels, int sample_rate);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sample_rate_; }
  int Samples() const { return samples_; }                                        // frames, per channel
  double Length() const { return static_cast<double>(samples_) / sample_rate_; }  // seconds
  std::span<const int16_t> Data() const { return data_; }                         // interleaved
  static constexpr float kScale = 1.0f / 32768;  // a sample's value as a float in -1..1

  // Copy interleaved samples (floats, -1..1; beyond is clipped) out of or into the clip from frame
  // `offset` on. Both wrap around the end, so a recording can run on into a looping clip. False (and
  // nothing copied) when `offset` is not a frame of the clip or the size is not whole frames.
  bool GetData(int offset, std::span<float> out) const;
  bool SetData(int offset, std::span<const float> in);
  std::span<int16_t> MutableData() { return data_; }  // to fill in place (a decoder)

 private:
  AudioClip(std::string name, int samples, int channels, int sample_rate);
  bool Fits(int offset, size_t size) const;

  std::string name_;
  int samples_;
  int channels_;
  int sample_rate_;
  std::vector<int16_t> data_;
};

}  // namespace eng
