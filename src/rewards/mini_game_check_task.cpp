#include "rewards/mini_game_check_task.h"

#include "services/ads.h"

void MiniGameCheckTask::SetLastGame(int32_t i) {
  Ads::CurrectMiniGame = i;
}
