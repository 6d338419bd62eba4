/*
 * Turns a list of points into one batch of screen triangles. Points go to view space first, are
 * cut into runs at the near plane, and then become pixel positions with a half width each, for
 * StrokePolyline. The context's scratch buffers carry the work and are cleared before use.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/line_geometry.h"

namespace eng {

namespace {

// Where the segment from a (in front) to b (behind) crosses the near plane, in view space.
Vec3 ClipToNear(Vec3 a, Vec3 b, float near_z) {
  // Needs a.z >= near_z > b.z, which keeps the divisor above zero. With a.z = 5, b.z = -3 and
  // near_z = 1, t is 4 / 8 = 0.5, the middle of the segment.
  float t = (a.z - near_z) / (a.z - b.z);
  return Lerp(a, b, t);
}

}  // namespace

Vec3 LineRenderer::SortPoint() const {
  if (points.empty()) return Object().Position();
  Vec3 lo = points.front(), hi = points.front();
  for (const Vec3& p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  Vec3 mid = (lo + hi) * 0.5f;
  return world_space ? mid : Object().LocalToWorld().TransformPoint(mid);
}

void LineRenderer::Draw(DrawContext& ctx) {
  const int n = static_cast<int>(points.size());
  if (n < 2 || width <= 0 || color.a * ctx.alpha <= 0.002f) return;
  DrawScratch& s = ctx.Scratch();
  s.points.clear();
  s.vertices.clear();
  const Mat4& m = Object().LocalToWorld();
  const CameraView* view = ctx.WorldView();
  Vec3 scale = world_space ? Vec3::One() : Object().LossyScale();
  // A stroke has one width whatever its direction, so the largest axis scale counts: width 0.1
  // under scale (1, 2, 1) gives a half width of 0.1.
  const float half = 0.5f * width * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  for (const Vec3& p : points) {
    Vec3 w = world_space ? p : m.TransformPoint(p);
    s.points.push_back(view ? view->ToView(w) : w);
  }
  auto stroke_point = [&](Vec3 v) {
    if (!view) return StrokePoint{ctx.Project2(v), half * ctx.PixelsPerUnitAt(0)};
    Vec3 px = view->ViewToScreen(v);
    return StrokePoint{{px.x, px.y}, half * view->PixelsPerUnitAt(v.z)};
  };
  auto flush = [&](bool closed) {
    StrokePolyline(s.stroke.data(), static_cast<int>(s.stroke.size()), closed, color, s.vertices);
    s.stroke.clear();
  };
  s.stroke.clear();
  const float near_z = view ? view->near_clip : -1e30f;
  bool all_in_front = std::all_of(s.points.begin(), s.points.end(), [&](Vec3 v) { return v.z >= near_z; });
  if (all_in_front) {
    for (const Vec3& v : s.points) s.stroke.push_back(stroke_point(v));
    // Only an uncut line is stroked as a closed loop; cut runs stay open, and the closing segment
    // is then walked as segment n - 1.
    flush(loop);
  } else {
    // Runs of the line in front of the camera, each cut where it passes the near plane.
    const int segments = loop ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
      Vec3 a = s.points[i], b = s.points[(i + 1) % n];
      if (a.z < near_z && b.z < near_z) continue;
      if (a.z < near_z) {
        flush(false);
        a = ClipToNear(b, a, near_z);
      }
      // A running stroke already ends at a, so a is added just when a run starts.
      if (s.stroke.empty()) s.stroke.push_back(stroke_point(a));
      if (b.z < near_z) {
        s.stroke.push_back(stroke_point(ClipToNear(a, b, near_z)));
        flush(false);
      } else {
        s.stroke.push_back(stroke_point(b));
      }
    }
    flush(false);
  }
  ctx.Triangles(s.vertices.data(), static_cast<int>(s.vertices.size()));
}

}  // namespace eng
