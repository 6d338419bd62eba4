/*
 * Draws a sprite or plain rectangle, whole or cut to a clamped fill amount. DrawIn works on its
 * own copy of the corners, passes it through FitInside when the aspect is to be kept, then emits
 * one quad or a polygon.
 */
#include "engine/ui/image.h"

#include <cmath>

namespace eng {

void FitInside(Vec2 size, Vec2 c[4]) {
  float w = (c[1] - c[0]).Length(), h = (c[3] - c[0]).Length();
  // Guards the divisions below; an empty rectangle or picture leaves the corners as they are.
  if (w <= 0 || h <= 0 || size.x <= 0 || size.y <= 0) return;
  float aspect = size.x / size.y;
  float sx = 1, sy = 1;
  // For a 200 by 100 rectangle and a square picture, 2 > 1, so sx becomes 0.5 and sy stays 1.
  if (w / h > aspect)
    sx = aspect * h / w;
  else
    sy = w / aspect / h;
  Vec2 center = (c[0] + c[2]) * 0.5f;
  for (int i = 0; i < 4; ++i) {
    Vec2 d = c[i] - center;
    // Scale along the rectangle's own axes (it may be turned).
    Vec2 ax = (c[1] - c[0]) / w, ay = (c[3] - c[0]) / h;
    float u = d.x * ax.x + d.y * ax.y, v = d.x * ay.x + d.y * ay.y;
    c[i] = center + ax * (u * sx) + ay * (v * sy);
  }
}

void Image::DrawIn(DrawContext& ctx, const Vec2 corners[4]) {
  Vec2 c[4] = {corners[0], corners[1], corners[2], corners[3]};
  if (preserve_aspect && sprite) FitInside(sprite.size, c);
  float f = Clamp01(fill_amount);
  switch (fill_method) {
    case FillMethod::None:
      ctx.Quad(sprite, c, color);
      return;
    case FillMethod::Horizontal: {
      if (f <= 0) return;
      Vec2 q[4] = {c[0], Lerp(c[0], c[1], f), Lerp(c[3], c[2], f), c[3]};
      ctx.Quad(sprite, q, color, {0, 0, f, 1});
      return;
    }
    case FillMethod::Vertical: {
      if (f <= 0) return;
      Vec2 q[4] = {Lerp(c[3], c[0], f), Lerp(c[2], c[1], f), c[2], c[3]};
      // The source is cut along with the quad, so the picture isn't squashed: f = 0.25 starts at
      // 0.75 with height 0.25.
      ctx.Quad(sprite, q, color, {0, 1 - f, 1, f});
      return;
    }
    case FillMethod::Radial: {
      // A fan from the centre, clockwise from the top, as plain colour (timers, cooldowns).
      if (f <= 0) return;
      Vec2 center = (c[0] + c[2]) * 0.5f;
      Vec2 ax = (c[1] - c[0]) * 0.5f, ay = (c[3] - c[0]) * 0.5f;
      constexpr int kSteps = 48;
      // Steps grow with the fill: f = 0.25 gives 12 of 7.5 degrees each, and tiny fills still get
      // two.
      int n = std::max(2, static_cast<int>(std::ceil(kSteps * f)));
      std::vector<Vec2> pts{center};
      for (int i = 0; i <= n; ++i) {
        float a = 2 * kPi * f * i / n;
        pts.push_back(center + ax * std::sin(a) - ay * std::cos(a));
      }
      ctx.Polygon(pts.data(), static_cast<int>(pts.size()), color);
      return;
    }
  }
}

}  // namespace eng
