// The target's scoring trigger: a ring whose middle comes onto the peg scores.
#pragma once

#include "engine/engine.h"

class TriggerBallIn : public eng::Component {
 public:
  void OnContact(const eng::ContactEvent& contact) override;
};
