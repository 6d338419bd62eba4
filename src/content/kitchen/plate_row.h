// Lays the kitchen's plate row out: child k of its object stands at Slots[k] (local units), as the
// scene editor's row layout would; children past the slots keep their place (they are hidden).
#pragma once

#include <vector>

#include "engine/engine.h"

namespace content {

class PlateRow : public eng::Component {
 public:
  std::vector<eng::Vec3> Slots;  // local positions of the shown places, in row order; default none

  void OnAfterFrame() override;
};

}  // namespace content
