// Draws a line through points (a chain, a rope, an aim): mitred joins, an optional closing segment.
// The width is in the points' units (the object's, scaled with it, or the world's) and thins with
// distance; parts behind the camera are cut off at its near plane. In a canvas: canvas units.
#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace eng {

class LineRenderer : public Drawable {
 public:
  std::vector<Vec3> points;  // in the object's space, or world positions when world_space
  bool world_space = false;  // points are world positions (a rope between two moving bodies)
  bool loop = false;         // joins the last point back to the first
  float width = 0.1f;        // the points' units, across the line
  Color color;

  void Draw(DrawContext& ctx) override;
  Vec3 SortPoint() const override;  // the middle of the points' bounds
};

}  // namespace eng
