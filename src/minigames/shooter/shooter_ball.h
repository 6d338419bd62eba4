// One ball of the drop-and-merge game: a 2D body with a circle collider, tagged "Finish". Two balls of
// one size that touch merge into one of the next size; a ball of the top size completes a level.
#pragma once

#include <cstdint>

#include "engine/engine.h"

class ShooterBall : public eng::Component {
 public:
  static constexpr float kGrowPerSecond = 6;  // scale gained per scaled second by a new ball

  // --- editor fields ----------------------------------------------------------------------------
  int32_t What = 0;  // size level, 0 to 8

  // --- run time ---------------------------------------------------------------------------------
  bool IsCollected = false;  // being merged or removed: it merges no more

  void OnActivate() override;
  void OnFrame() override;
  void OnContact(const eng::ContactEvent& e) override;
};
