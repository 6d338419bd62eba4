// The task board's side of the mini-games, as far as the launcher needs it: which game is played.
#pragma once

#include <cstdint>

class MiniGameCheckTask {
 public:
  // The mini-game about to be played (Ads::CurrectMiniGame): its hint key and the board read it.
  static void SetLastGame(int32_t i);
};
