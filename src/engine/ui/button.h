// A button: a tap that ends over it clicks it. The graphic on its object (or a child) is its face.
#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"

namespace eng {

class Button : public Component {
 public:
  Button() { SetTraits(kTraitButton); }
  bool interactable = true;
  float pressed_scale = 0.93f;                      // the face shrinks a little while the finger is down
  Color disabled_tint{0.62f, 0.62f, 0.62f, 0.85f};  // multiplies the face's colour while not interactable

  void AddListener(std::function<void()> on_click) { on_click_.push_back(std::move(on_click)); }
  void RemoveAllListeners() { on_click_.clear(); }
  // Clicks as a finger would (also when not interactable: then nothing happens).
  void Click();
  // Interactable itself and under no canvas group that forbids it.
  bool IsInteractable() const;

  bool ReceivesTouches() const override { return true; }
  void OnPress(const Touch&) override;
  void OnRelease(const Touch& touch) override;
  void OnDeactivate() override;
  void OnAfterFrame() override;

 private:
  std::vector<std::function<void()>> on_click_;
  bool pressed_ = false;
  Vec3 rest_scale_ = Vec3::One();
  bool tinted_ = false;
  Color untinted_;
};

}  // namespace eng
