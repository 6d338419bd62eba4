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
    if (in_a) out.push_back(a);
    if (in_a != in_b) out.push_back(cut(a, b));
  }
  poly.swap(out);
}

// Area of the polygon a, b, c, d... (in order) inside `r`.
double ClippedArea(std::vector<Vec2>& poly, std::vector<Vec2>& scratch, const Rect& r) {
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
  double twice = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

Rect ClipOf(const DrawCommand& command, const DrawList& list) {
  Rect view{0, 0, static_cast<float>(list.width), static_cast<float>(list.height)};
  if (command.clip.w < 0) return view;
  float x0 = std::max(view.x, command.clip.x), y0 = std::max(view.y, command.clip.y);
  float x1 = std::min(view.w, command.clip.x + command.clip.w);
  float y1 = std::min(view.h, command.clip.y + command.clip.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// 64-bit FNV-1a over the values' bytes, fed one value at a time (no struct padding).
class Hasher {
 public:
  template <class T>
  void Add(const T& value) {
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

FrameCounts CountFrame(const DrawList& list, size_t first_command) {
  FrameCounts counts;
  counts.pixels_filled = static_cast<int64_t>(list.width) * list.height;  // the clear, or the cached base
  if (first_command > 0) counts.quads = 1;
  std::vector<Vec2> poly, scratch;
  double filled = 0;
  for (size_t n = first_command; n < list.commands.size(); ++n) {
    const DrawCommand& command = list.commands[n];
    const Rect clip = ClipOf(command, list);
    if (command.kind == DrawCommand::Kind::Text) {
      ++counts.quads;
      poly.assign(std::begin(command.corners), std::end(command.corners));
      filled += ClippedArea(poly, scratch, clip);
      continue;
    }
    size_t end = std::min<size_t>(list.indices.size(), size_t{command.first_index} + command.index_count);
    int triangles = 0;
    for (size_t i = command.first_index; i + 3 <= end; i += 3, ++triangles) {
      poly.clear();
      for (size_t k = i; k < i + 3; ++k)
        if (list.indices[k] < list.vertices.size()) poly.push_back(list.vertices[list.indices[k]].pos);
      if (poly.size() == 3) filled += ClippedArea(poly, scratch, clip);
    }
    counts.quads += (triangles + 1) / 2;
  }
  counts.pixels_filled += std::llround(filled);
  return counts;
}

uint64_t HashDrawList(const DrawList& list) {
  std::vector<uint64_t> prefixes;
  PrefixHashes(list, prefixes);
  return prefixes.back();
}

void PrefixHashes(const DrawList& list, std::vector<uint64_t>& out) {
  out.clear();
  Hasher h;
  h.Add(list.width);
  h.Add(list.height);
  h.Add(list.clear);
  out.push_back(h.Value());
  for (const DrawCommand& c : list.commands) {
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
      out.push_back(h.Value());
      continue;
    }
    h.Add(c.texture);
    h.Add(c.pixels ? c.pixels->id : 0);
    h.Add(c.pixels ? c.pixels->version : 0);
    h.Add(c.raster_w);
    h.Add(c.raster_h);
    size_t end = std::min<size_t>(list.indices.size(), size_t{c.first_index} + c.index_count);
    h.Add(end - std::min<size_t>(end, c.first_index));
    for (size_t i = c.first_index; i < end; ++i) {
      if (list.indices[i] >= list.vertices.size()) continue;
      const DrawVertex& v = list.vertices[list.indices[i]];
      h.Add(v.pos);
      h.Add(v.uv);
      h.Add(v.color);
    }
    out.push_back(h.Value());
  }
}

}  // namespace eng
