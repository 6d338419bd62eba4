#include "rewards/mini_game_check_task.h"

#include "engine/statics.h"
#include "rewards/task_currect.h"
#include "services/ads.h"
#include "services/instance.h"

eng::Ref<MiniGameCheckTask> MiniGameCheckTask::instance;

namespace {
eng::StaticReset reset{[] { MiniGameCheckTask::instance = {}; }};
}  // namespace

void MiniCollection::Check(int32_t points) const {
  for (size_t i = 0; i < HowMuch.size() && i < SendTo.size(); ++i)
    if (points >= HowMuch[i]) TaskCurrect::SendMessagee(SendTo[i], 1);
}

void MiniGameCheckTask::SetLastGame(int32_t i) {
  Ads::CurrectMiniGame = i;
}

void MiniGameCheckTask::OnCreate() {
  game::Register(instance, this);
}

void MiniGameCheckTask::OnFirstFrame() {
  StartRoutine(WaitCheck());
}

void MiniGameCheckTask::Check() {
  if (MiniGameCheckTask* checker = instance.get()) checker->StartRoutine(checker->WaitCheck());
}

eng::Routine MiniGameCheckTask::WaitCheck() {
  co_await eng::Wait(kCheckWait);
  // Today's board first: a result read before it exists would be lost.
  while (!TaskCurrect::instance) co_await eng::NextFrame{};
  const int32_t game = Ads::CurrectMiniGame;
  const int32_t points = Ads::HowMuchPoints;
  // Read once: a later check (the mini-game panel's) finds nothing left to count.
  Ads::CurrectMiniGame = -1;
  Ads::HowMuchPoints = 0;
  if (game >= 0 && game < static_cast<int32_t>(MiniCollections.size()))
    MiniCollections[static_cast<size_t>(game)].Check(points);
}
