// Fades and gates everything below its object.
#pragma once

#include "engine/component.h"

namespace eng {

class CanvasGroup : public Component {
 public:
  CanvasGroup() { SetTraits(kTraitCanvasGroup); }
  float alpha = 1;              // multiplies the alpha of every graphic below
  bool interactable = true;     // widgets below take no clicks when false
  bool blocks_raycasts = true;  // when false, touches pass through everything below
};

}  // namespace eng
