// What a microphone has captured: mono float samples at the capture's rate, kept in a ring of the
// newest few seconds. Positions are counts of samples since the capture opened (64-bit, so a capture
// can run for as long as the game does).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace eng {

class CaptureClip {
 public:
  // Holds the newest `ring_seconds` of sound at `sample_rate`. Fails loudly on a rate or length the
  // recorder cannot use.
  CaptureClip(int sample_rate, double ring_seconds);

  int SampleRate() const { return sample_rate_; }
  int64_t Position() const { return position_; }  // samples captured so far
  int64_t Oldest() const;                         // the first sample still held
  int64_t Capacity() const { return static_cast<int64_t>(ring_.size()); }

  // Copies the samples from position `from` on into `out`. False (and nothing copied) when any of them
  // is not held: overwritten already, or not captured yet.
  bool Read(int64_t from, std::span<float> out) const;
  // The newest `out.size()` samples, zeros before the first one.
  void ReadNewest(std::span<float> out) const;
  // The platform adds what the device delivered.
  void Append(std::span<const float> samples);

 private:
  int sample_rate_;
  std::vector<float> ring_;
  int64_t position_ = 0;
};

}  // namespace eng
