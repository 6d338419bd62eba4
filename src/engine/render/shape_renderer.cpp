/*
 * Builds outlines as point lists around the origin and fills them as polygons. Draw asks Outline
 * for the shape, carries its points through the object's transform to pixels and hands them to
 * Polygon, whose fan needs a convex outline.
 */
#include "engine/render/shape_renderer.h"

#include <algorithm>
#include <cmath>

namespace eng {

void AppendRectOutline(Vec2 half, std::vector<Vec2>& out) {
  out.insert(out.end(), {{half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}});
}

void AppendEllipseOutline(Vec2 half, int steps, std::vector<Vec2>& out) {
  for (int i = 0; i < steps; ++i) {
    float a = 2 * kPi * i / steps;
    out.push_back({half.x * std::cos(a), half.y * std::sin(a)});
  }
}

void AppendRoundedRectOutline(Vec2 half, float radius, int corner_steps, std::vector<Vec2>& out) {
  // The radius stops at the shorter half side: half (0.5, 0.2) with radius 0.3 uses 0.2, which
  // rounds the short ends fully.
  float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  const Vec2 centers[4] = {{half.x - r, half.y - r},
                           {-half.x + r, half.y - r},
                           {-half.x + r, -half.y + r},
                           {half.x - r, -half.y + r}};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= corner_steps; ++i) {
      // Quarter k starts at k * 90 degrees and includes both its ends, so 8 steps make 36 points
      // in total. corner_steps must be at least 1.
      float a = kPi / 2 * (k + static_cast<float>(i) / corner_steps);
      out.push_back(centers[k] + Vec2{r * std::cos(a), r * std::sin(a)});
    }
}

std::vector<Vec2> ShapeRenderer::Outline(float grow) const {
  std::vector<Vec2> out;
  Vec2 half{size.x / 2 + grow, size.y / 2 + grow};
  switch (shape) {
    case Shape::Rect:
      AppendRectOutline(half, out);
      break;
    case Shape::Ellipse:
      AppendEllipseOutline(half, 40, out);
      break;
    case Shape::RoundedRect:
      AppendRoundedRectOutline(half, corner_radius + grow, 8, out);
      break;
    case Shape::Polygon: {
      Vec2 c;
      for (Vec2 p : points) c += p;
      if (!points.empty()) c = c / static_cast<float>(points.size());
      for (Vec2 p : points) {
        Vec2 d = p - c;
        float l = d.Length();
        // A point on the average has no direction to move in and stays.
        out.push_back(l > 0 ? p + d * (grow / l) : p);
      }
      break;
    }
  }
  return out;
}

void ShapeRenderer::Draw(DrawContext& ctx) {
  const Mat4& m = Object().LocalToWorld();
  auto emit = [&](const std::vector<Vec2>& local, Color c) {
    std::vector<Vec2> px;
    px.reserve(local.size());
    for (Vec2 p : local) px.push_back(ctx.Project2(m.TransformPoint({p.x, p.y, 0})));
    ctx.Polygon(px.data(), static_cast<int>(px.size()), c);
  };
  // The grown shape goes first; the fill then covers its middle and leaves the rim.
  if (outline > 0) emit(Outline(outline), outline_color);
  emit(Outline(0), color);
}

}  // namespace eng
