// Clips everything drawn below its object to its widget rectangle (a scrolling list inside a panel).
// Touches outside the rectangle do not reach what is clipped away.
#pragma once

#include "engine/component.h"

namespace eng {

class RectMask : public Component {
 public:
  RectMask() { SetTraits(kTraitRectMask); }
};

}  // namespace eng
