// What the engine asks of a video decoder; the platform supplies one (FFmpeg on the desktop). The core
// only ever asks for "the frame shown at time t", so what is on screen depends on the frame times
// alone, never on how fast the machine decodes.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/pixel_image.h"

namespace eng {

class VideoDecoder {
 public:
  virtual ~VideoDecoder() = default;
  virtual int Width() const = 0;      // pixels
  virtual int Height() const = 0;     // pixels
  virtual double Length() const = 0;  // seconds
  // Writes the frame shown at `seconds` (the last frame at or before it) into `out`, bumping its
  // version when it changed. Going back in time starts again from the beginning. False when the
  // stream broke off (a damaged file); `out` then keeps the last good frame.
  virtual bool FrameAt(double seconds, PixelImage& out) = 0;
  // The whole sound track, 48 kHz stereo, or none when the video has no sound.
  virtual std::shared_ptr<AudioClip> Sound() = 0;
};

class VideoDecoders {
 public:
  virtual ~VideoDecoders() = default;
  // A decoder over the file's bytes, or none with `error` saying why: not a video, no picture
  // stream, cut short.
  virtual std::unique_ptr<VideoDecoder> Open(std::string bytes, std::string& error) = 0;
};

}  // namespace eng
