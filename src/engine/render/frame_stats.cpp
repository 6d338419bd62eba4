/*
 * Measures and fingerprints a draw list from its contents alone, without drawing it. Counting
 * turns each command into polygons, cuts them to the scissor, the view and an optional region, and
 * sums what is left. Hashing gives each command a hash of its own and chains these after the view
 * size and clear colour, so the whole-list hash is the last link of the chain. Counting, bounds
 * and hashing all cut index ranges to the index buffer and pass over indices that name no vertex.
 */
#include "engine/render/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace eng {
namespace {

// The polygon's part on the inner side of one edge of the clip rectangle.
template <class Inside, class Cut>
void ClipEdge(std::vector<Vec2>& poly, std::vector<Vec2>& out, Inside inside, Cut cut) {
  out.clear();
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    bool in_a = inside(a), in_b = inside(b);
    // Walking the edges in order keeps the corners in order: inner corners stay, and a crossing
    // adds the point on the border. A cut runs only when its ends lie on different sides, so its
    // divisor is not zero.
    if (in_a) out.push_back(a);
    if (in_a != in_b) out.push_back(cut(a, b));
  }
  poly.swap(out);
}

// Area of the polygon a, b, c, d... (in order) inside `r`.
double ClippedArea(std::vector<Vec2>& poly, std::vector<Vec2>& scratch, const Rect& r) {
  // Each pass cuts what the one before left, and the result replaces the caller's `poly`.
  // `scratch` only lends its storage.
  const float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
  ClipEdge(
      poly, scratch, [&](Vec2 p) { return p.x >= x0; },
      [&](Vec2 a, Vec2 b) { return Lerp(a, b, (x0 - a.x) / (b.x - a.x)); });
  ClipEdge(
      poly, scratch, [&](Vec2 p) { return p.x <= x1; },
      [&](Vec2 a, Vec2 b) { return Lerp(a, b, (x1 - a.x) / (b.x - a.x)); });
  ClipEdge(
      poly, scratch, [&](Vec2 p) { return p.y >= y0; },
      [&](Vec2 a, Vec2 b) { return Lerp(a, b, (y0 - a.y) / (b.y - a.y)); });
  ClipEdge(
      poly, scratch, [&](Vec2 p) { return p.y <= y1; },
      [&](Vec2 a, Vec2 b) { return Lerp(a, b, (y1 - a.y) / (b.y - a.y)); });
  // Shoelace sum, which is twice the signed area; taking the absolute value makes the winding
  // irrelevant. An empty polygon gives 0.
  double twice = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that don't meet give size 0, not a negative one, so areas built on the result never
  // go below zero.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Rect ClipOf(const DrawCommand& command, const DrawList& list) {
  Rect view{0, 0, static_cast<float>(list.width), static_cast<float>(list.height)};
  return command.clip.w < 0 ? view : Intersect(view, command.clip);
}

// 64-bit FNV-1a over the values' bytes, fed one value at a time (no struct padding).
class Hasher {
 public:
  template <class T>
  void Add(const T& value) {
    // Floats are hashed by their bits, so 0 and -0 count as different. Structs with an overload
    // below are fed field by field.
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 0x100000001b3ULL;
  }
  void Add(const Color& c) { Add4(c.r, c.g, c.b, c.a); }
  void Add(const Vec2& v) {
    Add(v.x);
    Add(v.y);
  }
  void Add(const Rect& r) { Add4(r.x, r.y, r.w, r.h); }
  void Add(const std::string& s) {
    // The length goes first so that neighbouring values can't run together: "ab" then "c" differs
    // from "a" then "bc".
    Add(s.size());
    for (char ch : s) Add(ch);
  }
  uint64_t Value() const { return hash_; }

 private:
  void Add4(float a, float b, float c, float d) {
    Add(a);
    Add(b);
    Add(c);
    Add(d);
  }
  uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

FrameCounts CountFrame(const DrawList& list, size_t first_command, const Rect* within) {
  const Rect view{0, 0, static_cast<float>(list.width), static_cast<float>(list.height)};
  const Rect area = within ? Intersect(view, *within) : view;
  FrameCounts counts;
  counts.pixels_filled = std::llround(static_cast<double>(area.w) * area.h);  // the clear, or the cached base
  if (first_command > 0) counts.quads = 1;
  std::vector<Vec2> poly, scratch;
  double filled = 0;
  for (size_t n = first_command; n < list.commands.size(); ++n) {
    const DrawCommand& command = list.commands[n];
    const Rect clip = Intersect(ClipOf(command, list), area);
    if (command.kind == DrawCommand::Kind::Text) {
      poly.assign(std::begin(command.corners), std::end(command.corners));
      const double a = ClippedArea(poly, scratch, clip);
      // A command outside the region costs nothing. Without a region, one that is clipped away
      // entirely still counts its quads.
      if (within && a <= 0) continue;
      ++counts.quads;
      filled += a;
      continue;
    }
    // The sum is taken in size_t so that two large 32-bit values can't wrap before the cut to the
    // buffer's end.
    size_t end = std::min<size_t>(list.indices.size(), size_t{command.first_index} + command.index_count);
    int triangles = 0;
    double a = 0;
    // Only whole triples are taken; one or two indices left at the end are ignored.
    for (size_t i = command.first_index; i + 3 <= end; i += 3, ++triangles) {
      poly.clear();
      for (size_t k = i; k < i + 3; ++k)
        if (list.indices[k] < list.vertices.size()) poly.push_back(list.vertices[list.indices[k]].pos);
      if (poly.size() == 3) a += ClippedArea(poly, scratch, clip);
    }
    if (within && a <= 0) continue;
    filled += a;
    // Rounded up: three triangles count as two quads.
    counts.quads += (triangles + 1) / 2;
  }
  // Fractions are summed before rounding: two areas of 0.5 add 1 pixel, where rounding each would
  // add 2.
  counts.pixels_filled += std::llround(filled);
  return counts;
}

Rect CommandBounds(const DrawList& list, const DrawCommand& command) {
  // The bounds start inside out, so they stay that way if no point is taken, which the x1 < x0
  // test below detects.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  auto take = [&](Vec2 p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  };
  if (command.kind == DrawCommand::Kind::Text) {
    for (const Vec2& p : command.corners) take(p);
  } else {
    size_t end = std::min<size_t>(list.indices.size(), size_t{command.first_index} + command.index_count);
    for (size_t i = command.first_index; i < end; ++i)
      if (list.indices[i] < list.vertices.size()) take(list.vertices[list.indices[i]].pos);
  }
  if (x1 < x0) return {0, 0, 0, 0};
  // Grown outwards to whole pixels: x from 2.3 to 5.1 becomes x 2, width 4.
  const Rect touched{std::floor(x0), std::floor(y0), std::ceil(x1) - std::floor(x0),
                     std::ceil(y1) - std::floor(y0)};
  return Intersect(touched, ClipOf(command, list));
}

uint64_t HashDrawList(const DrawList& list) {
  std::vector<uint64_t> prefix, each;
  HashCommands(list, prefix, each);
  // There is a last entry even for a list without commands, since the view and clear are pushed
  // first.
  return prefix.back();
}

namespace {

uint64_t CommandHash(const DrawList& list, const DrawCommand& c) {
  Hasher h;
  h.Add(c.kind);
  h.Add(c.clip);
  if (c.kind == DrawCommand::Kind::Text) {
    h.Add(c.text);
    h.Add(c.font_px);
    h.Add(c.bold);
    h.Add(c.wrap);
    h.Add(c.align);
    h.Add(c.valign);
    h.Add(c.color);
    h.Add(c.outline_px);
    h.Add(c.outline_color);
    h.Add(c.box_w);
    h.Add(c.box_h);
    for (const Vec2& corner : c.corners) h.Add(corner);
    return h.Value();
  }
  h.Add(c.texture);
  h.Add(c.pixels ? c.pixels->id : 0);
  h.Add(c.pixels ? c.pixels->version : 0);
  h.Add(c.raster_w);
  h.Add(c.raster_h);
  size_t end = std::min<size_t>(list.indices.size(), size_t{c.first_index} + c.index_count);
  // The inner min gives 0, not a wrapped count, when the first index lies past the end.
  h.Add(end - std::min<size_t>(end, c.first_index));
  for (size_t i = c.first_index; i < end; ++i) {
    if (list.indices[i] >= list.vertices.size()) continue;
    // Vertices are hashed by value and their positions in the buffers are left out, so a command
    // keeps its hash when earlier ones grow or shrink.
    const DrawVertex& v = list.vertices[list.indices[i]];
    h.Add(v.pos);
    h.Add(v.uv);
    h.Add(v.color);
  }
  return h.Value();
}

}  // namespace

void HashCommands(const DrawList& list, std::vector<uint64_t>& prefix, std::vector<uint64_t>& each) {
  prefix.clear();
  each.clear();
  Hasher h;
  h.Add(list.width);
  h.Add(list.height);
  h.Add(list.clear);
  prefix.push_back(h.Value());
  for (const DrawCommand& c : list.commands) {
    each.push_back(CommandHash(list, c));
    // The chain takes in the finished hash, so each command's vertices are read once for both
    // results. `prefix` ends one entry longer than `each`.
    h.Add(each.back());
    prefix.push_back(h.Value());
  }
}

}  // namespace eng
