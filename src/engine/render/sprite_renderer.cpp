/*
 * Turns a sprite into one quad and draws the base picture, then the material's overlays in list
 * order, over the same four corners. Those come from the camera's billboard when there is a world
 * view and face_camera is set, otherwise from the object's matrix.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"

namespace eng {

Vec2 SpriteRenderer::WorldSize() const {
  // One non-zero component is enough to take `size` as it stands: {2, 0} gives a quad without
  // height.
  if (size.x != 0 || size.y != 0) return size;
  return sprite.size / (pixels_per_unit > 0 ? pixels_per_unit : 100);
}

void SpriteRenderer::Draw(DrawContext& ctx) {
  Vec2 s = WorldSize();
  const Mat4& m = Object().LocalToWorld();
  float x0 = -pivot.x * s.x, x1 = (1 - pivot.x) * s.x;
  float y0 = -pivot.y * s.y, y1 = (1 - pivot.y) * s.y;
  const Vec2 local[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
  Vec2 corners[4];
  const CameraView* view = ctx.WorldView();
  if (view && face_camera) {
    if (!view->Billboard(Object().Position(), Object().LossyScale(), local, corners)) return;
  } else {
    for (int i = 0; i < 4; ++i) corners[i] = ctx.Project2(m.TransformPoint({local[i].x, local[i].y, 0}));
  }
  Color c = color;
  if (material && !tint_property.empty()) c = c * material->GetColor(tint_property);
  auto uv_for = [&](const std::string& offset_property) {
    Rect uv{0, 0, 1, 1};
    if (material && !offset_property.empty()) {
      Vec2 o = material->GetTextureOffset(offset_property);
      uv.x += o.x;
      uv.y += o.y;
    }
    // Starts at the far edge and runs backwards: x 0.25, w 1 becomes x 1.25, w -1.
    if (flip_x) {
      uv.x += uv.w;
      uv.w = -uv.w;
    }
    return uv;
  };
  if (sprite) ctx.Quad(sprite, corners, c, uv_for(base_offset_property));
  if (!material) return;
  for (const SpriteOverlay& o : overlays) {
    Sprite over = material->GetTexture(o.texture_property);
    if (!over) continue;
    float strength = o.strength_property.empty() ? 1 : material->GetFloat(o.strength_property);
    if (strength <= 0) continue;
    // Overlays fade the untinted `color`: alpha 0.5 at strength 0.5 draws at 0.25.
    ctx.Quad(over, corners, color.WithAlpha(color.a * strength), uv_for(o.offset_property));
  }
}

}  // namespace eng
