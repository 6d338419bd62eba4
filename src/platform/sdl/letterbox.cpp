#include "platform/sdl/letterbox.h"

#include <algorithm>

namespace plat {

PixelRect LetterboxRect(PixelSize window) {
  int w = std::max(window.width, 1), h = std::max(window.height, 1);
  PixelRect r;
  if (w * kViewAspectH > h * kViewAspectW) {  // wider than 9:16: bars left and right
    r.height = h;
    r.width = std::max(1, (h * kViewAspectW + kViewAspectH / 2) / kViewAspectH);
  } else {
    r.width = w;
    r.height = std::max(1, (w * kViewAspectH + kViewAspectW / 2) / kViewAspectW);
  }
  r.x = (w - r.width) / 2;
  r.y = (h - r.height) / 2;
  return r;
}

eng::Vec2 WindowToView(eng::Vec2 point, PixelSize window) {
  PixelRect r = LetterboxRect(window);
  return {eng::Clamp01((point.x - r.x) / r.width), eng::Clamp01((point.y - r.y) / r.height)};
}

}  // namespace plat
