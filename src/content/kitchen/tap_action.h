// A world object the finger taps (it needs a touch zone): a tap that ends over it calls `on_tap`.
#pragma once

#include <functional>

#include "engine/engine.h"

namespace content {

class TapAction : public eng::Component {
 public:
  std::function<void()> on_tap;  // what the tap does; default nothing

  bool ReceivesTouches() const override { return true; }
  void OnRelease(const eng::Touch& touch) override {
    if (touch.over && on_tap) on_tap();
  }
};

}  // namespace content
