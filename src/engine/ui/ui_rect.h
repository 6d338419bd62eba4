// The rectangle of a widget in canvas units, placed by its object's transform at the pivot.
#pragma once

#include "engine/component.h"

namespace eng {

class UIRect : public Component {
 public:
  UIRect() { SetTraits(kTraitUIRect); }
  Vec2 size{100, 100};     // canvas units
  Vec2 pivot{0.5f, 0.5f};  // 0..1 over the rectangle, (0, 0) bottom-left

  // The corners in canvas space: top-left, top-right, bottom-right, bottom-left.
  void CanvasCorners(Vec3 out[4]) const;
  // The same in screen pixels, through the renderer's canvas mapping.
  void ScreenCorners(Vec2 out[4]) const;
};

}  // namespace eng
