// Buffers that world drawables fill while they draw, owned by the renderer and reused from frame to
// frame: once they have grown, drawing a shape allocates nothing.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/render/draw_list.h"

namespace eng {

// A point of a stroked line in screen pixels, with its own half width (perspective thins a rope
// that goes away from the camera).
struct StrokePoint {
  Vec2 pos;
  float half_width = 0.5f;
};

// A flat face of a solid: `count` points of DrawScratch::points from `first`, in the camera's space.
struct Facet {
  enum class Kind : uint8_t {
    Face,  // the solid's own face: drawn shaded when it faces the camera
    Hull,  // a face of the solid grown by its outline: drawn in the outline colour when it faces away
  };
  uint32_t first = 0;
  uint32_t count = 0;
  Vec3 inside;  // a point inside the solid, behind the face: tells its outward side
  Kind kind = Kind::Face;
  float shade = 1;  // light on the face, set while it is drawn
};

struct DrawScratch {
  std::vector<Vec3> points;
  std::vector<Facet> facets;
  std::vector<std::pair<float, uint32_t>> order;  // (depth, facet) for sorting far to near
  std::vector<Vec2> outline;                      // a solid's cross-section
  std::vector<Vec3> grid;                         // a ring's points, in the camera's space
  std::vector<StrokePoint> stroke;
  std::vector<DrawVertex> vertices;
};

}  // namespace eng
