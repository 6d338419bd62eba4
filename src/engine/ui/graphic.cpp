/*
 * Projects the object's rectangle to pixels, lets the subclass draw there, then registers the same
 * corners for touches; without a UIRect nothing happens.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/ui_rect.h"

namespace eng {
void Graphic::Draw(DrawContext& ctx) {
  auto* rect = static_cast<UIRect*>(Object().FindTrait(kTraitUIRect));
  if (!rect) return;
  Vec3 canvas[4];
  rect->CanvasCorners(canvas);
  Vec2 px[4];
  for (int i = 0; i < 4; ++i) px[i] = ctx.Project2(canvas[i]);
  DrawIn(ctx, px);
  if (raycast_target) ctx.Hit(Object(), ctx.widget_kind, px, ctx.widget_interactable);
}

}  // namespace eng
