// A traveller of Cross Road: crosses its lane along local z from its side, again and again.
#pragma once

#include "engine/engine.h"

class CrossMove : public eng::Component {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  float MaxPos = 20;        // half the travel, local z
  float Delay = 0.1f;       // seconds before the first crossing
  bool FromRight = false;   // starts at -MaxPos and crosses to +MaxPos
  float TimeToFinish = 10;  // seconds of one crossing

  void Move();
  void OnActivate() override;
};
