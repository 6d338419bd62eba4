// A tap target of a ride in the playground's view: a release over it asks the hub for the ride.
#pragma once

#include "engine/engine.h"

class GoToPlayGr : public eng::Component {
 public:
  int what = 0;  // the ride's index

  bool ReceivesTouches() const override { return true; }
  void OnRelease(const eng::Touch& touch) override;
};
