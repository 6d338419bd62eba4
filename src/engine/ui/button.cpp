/*
 * Turns touches into clicks and shows the button's state on its object. A press shrinks the scale,
 * which release or deactivation puts back, while OnAfterFrame handles the tint.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace eng {

bool Button::IsInteractable() const {
  if (!interactable) return false;
  for (GameObject* o = &Object(); o; o = o->Parent())
    if (auto* g = o->Get<CanvasGroup>(); g && g->Enabled() && !g->interactable) return false;
  return true;
}

void Button::Click() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  // A listener may change the list (or remove the button): call a copy.
  auto listeners = on_click_;
  for (auto& fn : listeners) fn();
}

void Button::OnPress(const Touch&) {
  // A second press while held would save the already shrunken scale as the rest scale.
  if (!IsInteractable() || pressed_) return;
  pressed_ = true;
  rest_scale_ = Object().LocalScale();
  Object().SetLocalScale(rest_scale_ * pressed_scale);
}

void Button::OnRelease(const Touch& touch) {
  if (pressed_) {
    pressed_ = false;
    Object().SetLocalScale(rest_scale_);
  }
  // Runs last, with the scale already restored, because a listener may remove the button.
  if (touch.over) Click();
}

void Button::OnDeactivate() {
  if (pressed_) {
    pressed_ = false;
    Object().SetLocalScale(rest_scale_);
  }
}

void Button::OnAfterFrame() {
  // Show the disabled look on the face while not interactable.
  auto* face = Object().Get<Graphic>();
  if (!face) return;
  bool want = !IsInteractable();
  // Acts only when the state flips; tinting again each frame would darken 0.62 to about 0.38 and
  // onward.
  if (want == tinted_) return;
  if (want) {
    untinted_ = face->color;
    face->color = face->color * disabled_tint;
  } else {
    face->color = untinted_;
  }
  tinted_ = want;
}

}  // namespace eng
