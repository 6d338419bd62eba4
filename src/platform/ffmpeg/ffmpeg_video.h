// Video decoding on FFmpeg (libavformat, libavcodec, libswscale, libswresample). The file is read
// from memory, so videos come through the same asset source as every other file. Decoding runs on the
// game thread, one frame at a time, when the player asks for a new time.
#pragma once

#include "engine/video/video_decoder.h"

namespace plat {

class FfmpegVideos final : public eng::VideoDecoders {
 public:
  FfmpegVideos();
  std::unique_ptr<eng::VideoDecoder> Open(std::string bytes, std::string& error) override;
};

}  // namespace plat
