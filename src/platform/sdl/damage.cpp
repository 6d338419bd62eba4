#include "platform/sdl/damage.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

constexpr size_t kMaxChangedRects = 64;  // so many changes: the whole view, without merging them

bool Touch(const PixelRect& a, const PixelRect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

double Area(const PixelRect& r) {
  return static_cast<double>(r.width) * r.height;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Merges touching rectangles until none touch.
void MergeTouching(std::vector<PixelRect>& rects) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i)
      for (size_t j = i + 1; j < rects.size() && !merged; ++j)
        if (Touch(rects[i], rects[j])) {
          rects[i] = Union(rects[i], rects[j]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
  }
}

// The command's bounds with the margin, inside the view (width 0: none).
PixelRect Padded(const eng::Rect& r, PixelSize view) {
  if (r.w <= 0 || r.h <= 0) return {};
  const int x0 = std::max(0, static_cast<int>(std::floor(r.x)) - kDamageMarginPx);
  const int y0 = std::max(0, static_cast<int>(std::floor(r.y)) - kDamageMarginPx);
  const int x1 = std::min(view.width, static_cast<int>(std::ceil(r.x + r.w)) + kDamageMarginPx);
  const int y1 = std::min(view.height, static_cast<int>(std::ceil(r.y + r.h)) + kDamageMarginPx);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

bool DamageBetween(const CommandShapes& last, const CommandShapes& now, size_t first, PixelSize view,
                   bool whole_commands, std::vector<PixelRect>& out) {
  out.clear();
  auto add = [&](const eng::Rect& r) {
    if (PixelRect p = Padded(r, view); p.width > 0) out.push_back(p);
  };
  // The commands alike at both ends stay out; between them, when as many commands came as went,
  // each is matched with the one in its place, else all of them changed.
  const size_t n_last = last.each.size(), n_now = now.each.size();
  size_t begin = std::min({first, n_last, n_now}), tail = 0;
  while (begin < n_last && begin < n_now && last.each[begin] == now.each[begin]) ++begin;
  while (tail < n_last - begin && tail < n_now - begin &&
         last.each[n_last - 1 - tail] == now.each[n_now - 1 - tail])
    ++tail;
  const bool matched = n_last == n_now;
  for (size_t i = begin; i < std::max(n_last, n_now) - tail; ++i) {
    // The hash covers the vertices and the scissor: the same hash, the same pixels touched.
    if (matched && last.each[i] == now.each[i]) continue;
    if (i < n_last - tail) add(last.bounds[i]);
    if (i < n_now - tail) add(now.bounds[i]);
    if (out.size() > kMaxChangedRects) return false;
  }
  for (bool grown = true; grown;) {
    MergeTouching(out);
    grown = false;
    if (!whole_commands) break;
    for (PixelRect& r : out)
      for (size_t i = first; i < now.bounds.size(); ++i) {
        const PixelRect b = Padded(now.bounds[i], view);
        if (b.width > 0 && Overlap(r, b) && Union(r, b) != r) {
          r = Union(r, b);
          grown = true;
        }
      }
  }
  // Too many: merge the pair whose union adds the least, until few enough.
  while (out.size() > static_cast<size_t>(kMaxDamageRects)) {
    size_t best_i = 0, best_j = 1;
    double best = -1;
    for (size_t i = 0; i < out.size(); ++i)
      for (size_t j = i + 1; j < out.size(); ++j) {
        const double added = Area(Union(out[i], out[j])) - Area(out[i]) - Area(out[j]);
        if (best < 0 || added < best) best = added, best_i = i, best_j = j;
      }
    out[best_i] = Union(out[best_i], out[best_j]);
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(best_j));
    MergeTouching(out);
  }
  double area = 0;
  for (const PixelRect& r : out) area += Area(r);
  return area <= kMaxDamageShare * view.width * view.height;
}

}  // namespace plat
