// A picture (or a plain rectangle) filling its rectangle, optionally cut to a fill amount.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace eng {

// Shrinks the quad `corners` (top-left, top-right, bottom-right, bottom-left) along its own axes to the
// largest centred part with the aspect of `size`.
void FitInside(Vec2 size, Vec2 corners[4]);

enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image : public Graphic {
 public:
  Sprite sprite;  // empty: a plain rectangle in `color`
  FillMethod fill_method = FillMethod::None;
  float fill_amount = 1;         // 0..1: horizontal fills from the left, vertical from the
                                 // bottom, radial clockwise from the top
  bool preserve_aspect = false;  // fit the picture inside the rectangle, centred

 protected:
  void DrawIn(DrawContext& ctx, const Vec2 corners[4]) override;
};

}  // namespace eng
