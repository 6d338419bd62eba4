// The test engines' videos in the binaries of the layers below the platform: none.
#include "support/engine_fixture.h"

std::unique_ptr<eng::VideoDecoders> test::TestVideos() {
  return nullptr;
}
