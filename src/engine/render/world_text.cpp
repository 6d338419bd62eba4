/*
 * Centres a box on the object, brings its corners to the screen by billboard or by the object's
 * matrix, and lets DrawText fill it.
 */
#include "engine/render/world_text.h"

#include "engine/render/camera.h"
#include "engine/render/text_draw.h"

namespace eng {

void WorldText::Draw(DrawContext& ctx) {
  if (text.empty() || box.x <= 0 || box.y <= 0) return;
  const Vec2 half = box * 0.5f;
  const Vec2 local[4] = {{-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
  Vec2 corners[4];
  const CameraView* view = ctx.WorldView();
  if (view && face_camera) {
    if (!view->Billboard(Object().Position(), Object().LossyScale(), local, corners)) return;
  } else {
    const Mat4& m = Object().LocalToWorld();
    for (int i = 0; i < 4; ++i) {
      Vec3 w = m.TransformPoint(Vec3(local[i]));
      // One corner nearer than the near plane drops the whole text, before that corner is
      // projected.
      if (view && view->ToView(w).z < view->near_clip) return;
      corners[i] = ctx.Project2(w);
    }
  }
  // The left edge sets the scale: 50 pixels for a box 2 units high gives 25.
  const float px_per_unit = (corners[3] - corners[0]).Length() / box.y;
  DrawText(ctx, Object(), text,
           {font_size, outline, bold, wrap, align, TextVAlign::Middle, color, outline_color}, px_per_unit,
           corners);
}

}  // namespace eng
