// The root of a screen overlay: widgets below it are laid out in canvas units (the 1080 x 1920
// portrait reference screen, origin at its centre, y up) and drawn over the world.
#pragma once

#include "engine/component.h"

namespace eng {

class Canvas : public Component {
 public:
  Canvas() { SetTraits(kTraitCanvas); }
  int sorting_order = 0;  // canvases draw in this order, higher on top
};

}  // namespace eng
