// A coin of Flip the Frog: taken by the frog (paid, sparkles), lost to the spikes (unpaid).
#pragma once

#include "engine/engine.h"

class CoinTrigger : public eng::Component {
 public:
  bool CoinOrBorder = true;  // a coin; clear: a border that removes the obstacles it touches
  void OnContact(const eng::ContactEvent& contact) override;
};
