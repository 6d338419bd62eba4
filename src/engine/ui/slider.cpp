/*
 * Maps a finger position to a value and the value back to a fill and handle position. Touches go
 * through FollowFinger to SetValue, which stores and refreshes through SetValueWithoutNotify
 * before telling the listener.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace eng {

void Slider::SetValueWithoutNotify(float v) {
  // The limits are ordered first because std::clamp needs low <= high, so min_value may exceed
  // max_value.
  v = std::clamp(v, std::min(min_value, max_value), std::max(min_value, max_value));
  if (whole_numbers) v = std::round(v);
  value = v;
  Refresh();
}

void Slider::SetValue(float v) {
  float before = value;
  SetValueWithoutNotify(v);
  // Compares the stored result, so dragging on past an end tells the listener nothing new.
  if (value != before && on_value_changed) on_value_changed(value);
}

void Slider::Refresh() {
  float span = max_value - min_value;
  float t = span != 0 ? (value - min_value) / span : 0;
  if (GameObject* f = fill.get())
    if (auto* img = f->Get<Image>()) img->fill_amount = t;
  UIRect* rect = Object().Get<UIRect>();
  if (GameObject* h = handle.get(); h && rect) {
    Vec3 p = h->LocalPosition();
    // Measured from the pivot: t = 0.75, pivot 0.5 and width 200 put the handle at 50.
    p.x = (t - rect->pivot.x) * rect->size.x;
    h->SetLocalPosition(p);
  }
}

void Slider::FollowFinger(const Touch& touch) {
  if (!interactable) return;
  UIRect* rect = Object().Get<UIRect>();
  if (!rect) return;
  Vec2 c[4];
  rect->ScreenCorners(c);
  Renderer& r = GetEngine().Render();
  Vec2 finger{touch.pos.x * r.ViewWidth(), touch.pos.y * r.ViewHeight()};
  Vec2 axis = c[1] - c[0];
  float len2 = axis.x * axis.x + axis.y * axis.y;
  if (len2 <= 0) return;
  Vec2 d = finger - c[0];
  // Projects the finger onto the top edge, so a turned slider works too.
  float t = Clamp01((d.x * axis.x + d.y * axis.y) / len2);
  SetValue(min_value + t * (max_value - min_value));
}

}  // namespace eng
