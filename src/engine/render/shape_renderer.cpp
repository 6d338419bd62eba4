#include "engine/render/shape_renderer.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::vector<Vec2> ShapeRenderer::Outline(float grow) const {
  std::vector<Vec2> out;
  float hw = size.x / 2 + grow, hh = size.y / 2 + grow;
  switch (shape) {
    case Shape::Rect:
      out = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
      break;
    case Shape::Ellipse: {
      constexpr int kSteps = 40;
      for (int i = 0; i < kSteps; ++i) {
        float a = 2 * kPi * i / kSteps;
        out.push_back({hw * std::cos(a), hh * std::sin(a)});
      }
      break;
    }
    case Shape::RoundedRect: {
      float r = std::clamp(corner_radius + grow, 0.0f, std::min(hw, hh));
      const Vec2 centers[4] = {{hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}, {hw - r, -hh + r}};
      constexpr int kSteps = 8;
      for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= kSteps; ++i) {
          float a = kPi / 2 * (k + static_cast<float>(i) / kSteps);
          out.push_back(centers[k] + Vec2{r * std::cos(a), r * std::sin(a)});
        }
      break;
    }
    case Shape::Polygon: {
      Vec2 c;
      for (Vec2 p : points) c += p;
      if (!points.empty()) c = c / static_cast<float>(points.size());
      for (Vec2 p : points) {
        Vec2 d = p - c;
        float l = d.Length();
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
  if (outline > 0) emit(Outline(outline), outline_color);
  emit(Outline(0), color);
}

}  // namespace eng
