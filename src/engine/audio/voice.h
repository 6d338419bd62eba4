// One read head over a clip, as the mixer plays it: cubic resampling at any speed, a short fade in
// when it starts mid-clip and a short fade out when released, so starts, stops and jumps never click.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace eng {

class Voice {
 public:
  static constexpr int kFadeFrames = 64;  // output frames of a fade (1.3 ms at 48 kHz)

  // Starts at `position` clip frames; fades in unless that is the clip's start.
  Voice(std::shared_ptr<const AudioClip> clip, double position, bool loop);

  // Writes `frames` frames of the clip's channels into `out`, moving `step` clip frames per output
  // frame. Silence once finished: past the end of a clip that does not loop, or released.
  void Render(float* out, int frames, double step);
  void Release();  // fades out, then finishes
  void SetLoop(bool loop) { loop_ = loop; }

  const AudioClip& Clip() const { return *clip_; }
  double Position() const;  // clip frames
  bool Finished() const { return finished_; }

 private:
  template <int kChannels>
  void RenderChannels(float* out, int frames, uint64_t step);
  float Tap(int64_t frame, int channel) const;  // a sample at any frame index: wrapped, or 0 outside

  std::shared_ptr<const AudioClip> clip_;
  uint64_t cursor_;  // clip frames, 32.32 fixed point: exact steps over long loops
  bool loop_;
  float envelope_ = 1;
  float envelope_step_ = 0;  // per frame, while fading
  bool finished_ = false;
};

}  // namespace eng
