#include "engine/ui/text.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_rect.h"

namespace eng {

namespace {

// Screen pixels per unit of the label's own space: a canvas maps it by its scale; in the world the
// camera's projection does, read off the rectangle's height, so a label under a room set is sized in
// the set's own units (frame pixels) wherever the set stands.
float PixelsPerUnit(const Text& label, const DrawContext& ctx, const Vec2 corners[4]) {
  if (ctx.InCanvas()) return label.GetEngine().Render().CanvasScale() * label.Object().LossyScale().y;
  auto* rect = static_cast<const UIRect*>(label.Object().FindTrait(kTraitUIRect));
  float height = rect ? rect->size.y : 0;
  return height > 0 ? (corners[3] - corners[0]).Length() / height : 0;
}

}  // namespace

void Text::DrawIn(DrawContext& ctx, const Vec2 corners[4]) {
  float px_per_unit = PixelsPerUnit(*this, ctx, corners);
  DrawCommand cmd;
  cmd.text = text;
  cmd.font_px = font_size * px_per_unit;
  cmd.bold = bold;
  cmd.wrap = wrap;
  cmd.align = align;
  cmd.valign = valign;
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
