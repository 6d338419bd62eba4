/*
 * Computes a widget's corners from size and pivot, through the object's transform into canvas
 * space and then through the renderer into screen pixels.
 */
#include "engine/ui/ui_rect.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace eng {

void UIRect::CanvasCorners(Vec3 out[4]) const {
  // Puts the pivot at the local origin: width 100 with pivot 0.25 spans -25 to 75.
  float x0 = -pivot.x * size.x, x1 = (1 - pivot.x) * size.x;
  float y0 = -pivot.y * size.y, y1 = (1 - pivot.y) * size.y;
  const Mat4& m = Object().LocalToWorld();
  out[0] = m.TransformPoint({x0, y1, 0});
  out[1] = m.TransformPoint({x1, y1, 0});
  out[2] = m.TransformPoint({x1, y0, 0});
  out[3] = m.TransformPoint({x0, y0, 0});
}

void UIRect::ScreenCorners(Vec2 out[4]) const {
  Vec3 c[4];
  CanvasCorners(c);
  Renderer& r = GetEngine().Render();
  for (int i = 0; i < 4; ++i) out[i] = r.CanvasToScreen(c[i]);
}

}  // namespace eng
