// Where the 9:16 game view sits in a window of any shape, and how window points map into it.
#pragma once

#include "engine/math.h"

namespace plat {

struct PixelSize {
  int width = 0, height = 0;
  bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

inline constexpr int kViewAspectW = 9, kViewAspectH = 16;

// The largest 9:16 rectangle centred in a `window` of that many pixels (or points).
PixelRect LetterboxRect(PixelSize window);

// A point in the window (same units as `window`) as 0..1 over the game view from its top left;
// points on the bars are clamped to the nearest edge of the view.
eng::Vec2 WindowToView(eng::Vec2 point, PixelSize window);

}  // namespace plat
