// Where the 9:16 game view sits in a window of any shape, and how window points map into it.
#pragma once

#include <vector>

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

// A host banner across the window, beside the game view and never over it.
enum class BannerPlace { None, Top, Bottom };
inline constexpr float kBannerShare = 50.0f / 960;  // of the window's height: a phone's 50-point banner

// The largest 9:16 rectangle centred in a `window` of that many pixels (or points).
PixelRect LetterboxRect(PixelSize window);

// The banner's strip of the window (empty for none), and the largest 9:16 view centred in the rest:
// in the letterbox bars when they are tall enough, else a view made smaller by the strip.
PixelRect BannerRect(PixelSize window, BannerPlace banner);
PixelRect ViewRect(PixelSize window, BannerPlace banner);

// The window outside `view`: bands above and below it across the window, and beside it at its
// rows; empty ones left out. Filling these and the view covers every pixel once.
std::vector<PixelRect> BarRects(PixelSize window, PixelRect view);

// A point in the window (same units as `window`) as 0..1 over the game view from its top left;
// points on the bars are clamped to the nearest edge of the view.
eng::Vec2 WindowToView(eng::Vec2 point, PixelSize window, BannerPlace banner = BannerPlace::None);

}  // namespace plat
