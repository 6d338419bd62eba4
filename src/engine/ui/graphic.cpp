#include "engine/ui/graphic.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"

namespace eng {
namespace {

// The widget that takes touches over this graphic: on its object or the nearest one above it.
HitArea::Kind KindFor(GameObject& o, bool& interactable) {
  for (GameObject* p = &o; p; p = p->Parent()) {
    if (auto* b = p->Get<Button>()) {
      interactable = b->interactable;
      return HitArea::Kind::Button;
    }
    if (auto* s = p->Get<Slider>()) {
      interactable = s->interactable;
      return HitArea::Kind::Slider;
    }
    if (auto* f = p->Get<InputField>()) {
      interactable = f->interactable;
      return HitArea::Kind::InputField;
    }
    for (const auto& c : p->Components())
      if (c->ReceivesTouches()) return HitArea::Kind::Graphic;
  }
  return HitArea::Kind::Graphic;
}

}  // namespace

void Graphic::Draw(DrawContext& ctx) {
  UIRect* rect = Object().Get<UIRect>();
  if (!rect) return;
  Vec3 canvas[4];
  rect->CanvasCorners(canvas);
  Vec2 px[4];
  for (int i = 0; i < 4; ++i) px[i] = ctx.Project2(canvas[i]);
  DrawIn(ctx, px);
  if (raycast_target) {
    bool interactable = true;
    HitArea::Kind kind = KindFor(Object(), interactable);
    ctx.Hit(Object(), kind, px, interactable);
  }
}

}  // namespace eng
