// Reads a picture's natural size (and an SVG's viewBox origin) from its bytes, without decoding it.
#pragma once

#include <optional>
#include <string>

#include "engine/math.h"

namespace eng {

struct ImageInfo {
  Vec2 size;    // pixels
  Vec2 origin;  // SVG viewBox origin; zero for bitmaps
};

std::optional<ImageInfo> ReadImageInfo(const std::string& path, const std::string& bytes);

}  // namespace eng
