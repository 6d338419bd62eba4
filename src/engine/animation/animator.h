// Placeholder until the animator lands.
#pragma once

#include "engine/component.h"

namespace eng {

class Animator : public Component {
 public:
  static void UpdateAll(Engine& engine);
};

}  // namespace eng
