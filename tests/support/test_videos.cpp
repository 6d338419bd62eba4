// The test engines' videos where the binary links the platform: FFmpeg's decoders.
#include "platform/ffmpeg/ffmpeg_video.h"
#include "support/engine_fixture.h"

std::unique_ptr<eng::VideoDecoders> test::TestVideos() {
  return std::make_unique<plat::FfmpegVideos>();
}
