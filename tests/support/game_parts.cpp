// The test engines' parts in the binaries that link the whole game: FFmpeg's decoders and the ranges
// the state clamps stored values to.
#include "platform/ffmpeg/ffmpeg_video.h"
#include "state/stored_ranges.h"
#include "support/engine_fixture.h"

test::EngineParts test::TestEngineParts() {
  return {std::make_unique<plat::FfmpegVideos>(), &game::StoredRanges()};
}
