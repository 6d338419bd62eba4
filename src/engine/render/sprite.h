// A picture from assets/ (SVG or PNG), as drawing components refer to it.
#pragma once

#include <cstdint>

#include "engine/math.h"
#include "engine/render/draw_list.h"

namespace eng {

struct Sprite {
  int32_t texture = kNoTexture;  // index into the renderer's texture table
  Vec2 size;                     // natural size in pixels (the SVG's width and height)
  Vec2 origin;  // the SVG viewBox origin: where the picture sits in its artist's frame, pixels
  explicit operator bool() const { return texture != kNoTexture; }
  bool operator==(const Sprite&) const = default;
};

}  // namespace eng
