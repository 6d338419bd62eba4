#include "engine/ui/text.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/text_draw.h"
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
  DrawText(ctx, Object(), text, {font_size, outline, bold, wrap, align, valign, color, outline_color},
           PixelsPerUnit(*this, ctx, corners), corners);
}

}  // namespace eng
