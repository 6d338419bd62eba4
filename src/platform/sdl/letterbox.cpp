/*
 * Works out in whole pixels where the view, the banner and the bars lie. ViewRect takes the
 * banner's strip off the height before fitting the view, and WindowToView uses that same
 * rectangle, so input and layout agree.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace plat {

PixelRect LetterboxRect(PixelSize window) {
  int w = std::max(window.width, 1), h = std::max(window.height, 1);
  PixelRect r;
  // Cross-multiplied to compare the shapes without fractions.
  if (w * kViewAspectH > h * kViewAspectW) {  // wider than 9:16: bars left and right
    r.height = h;
    // Half the divisor is added to round to nearest: a 1920x1080 window gives (9720 + 8) / 16 =
    // 608 wide, with x at 656.
    r.width = std::max(1, (h * kViewAspectW + kViewAspectH / 2) / kViewAspectH);
  } else {
    r.width = w;
    r.height = std::max(1, (w * kViewAspectH + kViewAspectW / 2) / kViewAspectW);
  }
  r.x = (w - r.width) / 2;
  r.y = (h - r.height) / 2;
  return r;
}

PixelRect BannerRect(PixelSize window, BannerPlace banner) {
  if (banner == BannerPlace::None) return {};
  const int h = std::max(1, static_cast<int>(std::lround(window.height * kBannerShare)));
  return {0, banner == BannerPlace::Top ? 0 : window.height - h, window.width, h};
}

PixelRect ViewRect(PixelSize window, BannerPlace banner) {
  const PixelRect strip = BannerRect(window, banner);
  PixelRect view = LetterboxRect({window.width, window.height - strip.height});
  // A bottom banner needs no shift, as the remaining space already starts at row 0.
  if (banner == BannerPlace::Top) view.y += strip.height;
  return view;
}

std::vector<PixelRect> BarRects(PixelSize window, PixelRect view) {
  const int right = view.x + view.width, bottom = view.y + view.height;
  const PixelRect bars[] = {{0, 0, window.width, view.y},
                            {0, bottom, window.width, window.height - bottom},
                            {0, view.y, view.x, view.height},
                            {right, view.y, window.width - right, view.height}};
  std::vector<PixelRect> out;
  for (const PixelRect& bar : bars)
    if (bar.width > 0 && bar.height > 0) out.push_back(bar);
  return out;
}

eng::Vec2 WindowToView(eng::Vec2 point, PixelSize window, BannerPlace banner) {
  PixelRect r = ViewRect(window, banner);
  // LetterboxRect keeps both sides at 1 or more, so neither division meets zero.
  return {eng::Clamp01((point.x - r.x) / r.width), eng::Clamp01((point.y - r.y) / r.height)};
}

}  // namespace plat
