// A horizontal slider: dragging over it sets its value; the fill image and the handle follow.
#pragma once

#include <functional>

#include "engine/component.h"

namespace eng {

class Image;

class Slider : public Component {
 public:
  Slider() { SetTraits(kTraitSlider); }
  float value = 0;
  float min_value = 0;
  float max_value = 1;
  bool whole_numbers = false;
  bool interactable = true;
  ObjectRef fill;    // an Image with a horizontal fill, or nothing
  ObjectRef handle;  // moved along the slider's width, or nothing
  std::function<void(float)> on_value_changed;

  // Sets the value (clamped), moves fill and handle, and tells the listener when it changed.
  void SetValue(float v);
  // Sets it without telling the listener.
  void SetValueWithoutNotify(float v);

  bool ReceivesTouches() const override { return true; }
  void OnActivate() override { SetValueWithoutNotify(value); }
  void OnPress(const Touch& touch) override { FollowFinger(touch); }
  void OnDrag(const Touch& touch) override { FollowFinger(touch); }

 private:
  void FollowFinger(const Touch& touch);
  void Refresh();
};

}  // namespace eng
