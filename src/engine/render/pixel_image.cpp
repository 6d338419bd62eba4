/*
 * Numbers each newly constructed image from an atomic counter that starts at 1.
 */
#include "engine/render/pixel_image.h"

#include <atomic>

namespace eng {

PixelImage::PixelImage() {
  static std::atomic<uint64_t> next{1};
  id = next++;
}

}  // namespace eng
