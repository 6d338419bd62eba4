// A widget that draws inside its object's UIRect and can take touches.
#pragma once

#include "engine/render/drawable.h"

namespace eng {

class UIRect;

class Graphic : public Drawable {
 public:
  Color color;                 // multiplies the picture; the fill of a plain rectangle
  bool raycast_target = true;  // takes (and blocks) touches

  void Draw(DrawContext& ctx) final;

 protected:
  // Draws the widget in the rectangle whose pixel corners are given (top-left, top-right,
  // bottom-right, bottom-left).
  virtual void DrawIn(DrawContext& ctx, const Vec2 corners[4]) = 0;
};

}  // namespace eng
