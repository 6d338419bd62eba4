// A trigger that removes every object tagged "Water" entering it: the shower's drops reaching the tub.
#pragma once

#include "engine/engine.h"

class DestroyWaterDrops : public eng::Component {
 public:
  void OnContact(const eng::ContactEvent& contact) override;
};
