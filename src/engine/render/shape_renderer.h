// Draws a filled shape in the world, in its object's local x-y plane.
#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace eng {

enum class Shape { Rect, RoundedRect, Ellipse, Polygon };

// Outlines counter-clockwise (x right, y up) around the origin, appended to `out`; half: half
// width and half height. The solids build their prisms on them too.
void AppendRectOutline(Vec2 half, std::vector<Vec2>& out);
void AppendEllipseOutline(Vec2 half, int steps, std::vector<Vec2>& out);
void AppendRoundedRectOutline(Vec2 half, float radius, int corner_steps, std::vector<Vec2>& out);

class ShapeRenderer : public Drawable {
 public:
  Shape shape = Shape::Rect;
  Vec2 size{1, 1};             // world units (Rect, RoundedRect, Ellipse)
  float corner_radius = 0.1f;  // world units (RoundedRect)
  std::vector<Vec2> points;    // local units, convex (Polygon)
  Color color;
  float outline = 0;  // world units drawn around the shape in outline_color
  Color outline_color{0.35f, 0.23f, 0.18f, 1};

  void Draw(DrawContext& ctx) override;
  // The outline of the shape in local units, grown by `grow`.
  std::vector<Vec2> Outline(float grow) const;
};

}  // namespace eng
