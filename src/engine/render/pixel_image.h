// A picture made at run time (a video's frame): RGBA bytes, row after row, top row first. The
// platform uploads it again whenever `version` changes.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

struct PixelImage {
  PixelImage();
  uint64_t id;           // unique for the run: the platform keeps one texture per id
  uint64_t version = 0;  // bumped by whoever changes the bytes
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes
  bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace eng
