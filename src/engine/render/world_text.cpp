#include "engine/render/world_text.h"

#include "engine/render/camera.h"

namespace eng {

void WorldText::Draw(DrawContext& ctx) {
  if (text.empty() || box.x <= 0 || box.y <= 0) return;
  const Vec2 half = box * 0.5f;
  const Vec2 local[4] = {{-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
  Vec2 corners[4];
  const CameraView* view = ctx.WorldView();
  if (view && face_camera) {
    Vec3 center = view->ToView(Object().Position());
    if (center.z < view->near_clip) return;
    Vec3 scale = Object().LossyScale();
    for (int i = 0; i < 4; ++i) {
      Vec3 p = view->ViewToScreen(center + Vec3{local[i].x * scale.x, local[i].y * scale.y, 0});
      corners[i] = {p.x, p.y};
    }
  } else {
    const Mat4& m = Object().LocalToWorld();
    for (int i = 0; i < 4; ++i) {
      Vec3 w = m.TransformPoint(Vec3(local[i]));
      if (view && view->ToView(w).z < view->near_clip) return;
      corners[i] = ctx.Project2(w);
    }
  }
  const float px_per_unit = (corners[3] - corners[0]).Length() / box.y;
  DrawCommand cmd;
  cmd.text = text;
  cmd.font_px = font_size * px_per_unit;
  cmd.bold = bold;
  cmd.wrap = wrap;
  cmd.align = align;
  cmd.color = color;
  cmd.outline_px = outline * px_per_unit;
  cmd.outline_color = outline_color;
  cmd.box_w = (corners[1] - corners[0]).Length();
  cmd.box_h = (corners[3] - corners[0]).Length();
  for (int i = 0; i < 4; ++i) cmd.corners[i] = corners[i];
  if (cmd.font_px < 1 || cmd.box_w < 1 || cmd.box_h < 1) return;
  ctx.Text(cmd);
  ctx.Label(Object(), text, corners);
}

}  // namespace eng
