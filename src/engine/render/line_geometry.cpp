#include "engine/render/line_geometry.h"

#include <cmath>

namespace eng {

namespace {

Vec2 Perp(Vec2 d) {
  return {-d.y, d.x};
}

float Cross2(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

float Dot2(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

void Triangle(std::vector<DrawVertex>& out, Vec2 a, Vec2 b, Vec2 c, Color color) {
  out.push_back({a, {0, 0}, color});
  out.push_back({b, {0, 0}, color});
  out.push_back({c, {0, 0}, color});
}

// Fills the wedge on the outer side of the turn at `p` from the segment along d0 to the one along d1.
void Join(std::vector<DrawVertex>& out, const StrokePoint& p, Vec2 d0, Vec2 d1, Color color) {
  float turn = Cross2(d0, d1);
  if (std::fabs(turn) < 1e-6f && Dot2(d0, d1) > 0) return;  // straight on
  // The outer side is to the right of a left turn and to the left of a right one.
  float side = turn > 0 ? -1.0f : 1.0f;
  Vec2 a = p.pos + Perp(d0) * (side * p.half_width);
  Vec2 b = p.pos + Perp(d1) * (side * p.half_width);
  Vec2 bisector = Perp(d0) + Perp(d1);
  float bl = bisector.Length();
  if (bl > 1e-6f) {
    Vec2 m = bisector / bl;
    float cos_half = Dot2(m, Perp(d1));  // cos of half the turn
    float reach = cos_half > 1e-6f ? p.half_width / cos_half : 1e30f;
    if (reach <= kMiterLimit * p.half_width) {
      Vec2 tip = p.pos + m * (side * reach);
      Triangle(out, p.pos, a, tip, color);
      Triangle(out, p.pos, tip, b, color);
      return;
    }
  }
  Triangle(out, p.pos, a, b, color);
}

}  // namespace

void StrokePolyline(const StrokePoint* points, int count, bool loop, Color color,
                    std::vector<DrawVertex>& out) {
  // Indices of the points kept, in a small fixed walk: skip those too close to the one before.
  auto next_kept = [&](int from) {
    for (int k = from + 1; k < count; ++k)
      if ((points[k].pos - points[from].pos).Length() >= kMinSegment) return k;
    return -1;
  };
  if (count < 2) return;
  int first = 0;
  int second = next_kept(first);
  if (second < 0) return;
  // The last kept point, to close a loop and to join at the first point.
  int last = second;
  for (int k = next_kept(second); k >= 0; k = next_kept(k)) last = k;
  bool closed = loop && last != second && (points[last].pos - points[first].pos).Length() >= kMinSegment;

  auto segment = [&](const StrokePoint& a, const StrokePoint& b) {
    Vec2 d = (b.pos - a.pos) / (b.pos - a.pos).Length();
    Vec2 n = Perp(d);
    Vec2 a0 = a.pos + n * a.half_width, a1 = a.pos - n * a.half_width;
    Vec2 b0 = b.pos + n * b.half_width, b1 = b.pos - n * b.half_width;
    Triangle(out, a0, b0, b1, color);
    Triangle(out, a0, b1, a1, color);
    return d;
  };
  auto dir = [&](int a, int b) {
    return (points[b].pos - points[a].pos) / (points[b].pos - points[a].pos).Length();
  };

  int a = first;
  Vec2 previous{};
  bool have_previous = false;
  for (int b = second; b >= 0; a = b, b = next_kept(b)) {
    Vec2 d = segment(points[a], points[b]);
    if (have_previous) Join(out, points[a], previous, d, color);
    previous = d;
    have_previous = true;
  }
  if (!closed) return;
  Vec2 d = segment(points[last], points[first]);
  Join(out, points[last], previous, d, color);
  Join(out, points[first], d, dir(first, second), color);
}

}  // namespace eng
