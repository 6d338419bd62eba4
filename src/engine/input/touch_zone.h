// A place on a world object that a finger can press, drag and release (the pet's head, a room
// object). Touches over it go to the components of its object.
#pragma once

#include "engine/render/drawable.h"

namespace eng {

class TouchZone : public Drawable {
 public:
  Vec2 size{1, 1};  // world units, in the object's local x-y plane
  Vec2 offset;      // of the zone's centre from the object's origin, local units
  bool ellipse = false;

  bool ReceivesTouches() const override { return true; }
  void Draw(DrawContext& ctx) override;
};

}  // namespace eng
