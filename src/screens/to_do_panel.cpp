// The to-do panel: today's tasks, opened from the house's bar or by a task's completion.
#include "rewards/mini_game_check_task.h"
#include "screens/ui_manager.h"
#include "services/enum_control.h"
#include "services/instance.h"
#include "services/sound_manager.h"

namespace {
constexpr double kOpenDelay = 0.1;
constexpr double kCloseSettle = 0.1;  // the house stays held a moment after the panel has gone
}  // namespace

bool UIManager::HouseFree() {
  return !InUI && EnumControl::CurrectState == EnumControl::What::None && eng::Current().SceneCount() == 1;
}

void UIManager::EDToDoList(int i) {
  StartRoutine(EDList(i));
}

eng::Routine UIManager::EDList(int i) {
  if (i == 1) {
    co_await eng::Wait(kOpenDelay);
    if (game::IsShown(TaskToDo)) co_return;
    // One panel at a time: a completion while another panel (or the playground) is up waits for it.
    while (!HouseFree()) co_await eng::Wait(kFreeCheck);
    OpenPanel(TaskToDo, true);
    co_return;
  }
  if (!game::IsShown(TaskToDo)) co_return;
  EnumControl::CurrectState = EnumControl::What::UI;
  co_await ClosePanel(TaskToDo, true, kCloseSettle);
}

void UIManager::CheckMiniGameTaskBlink() {
  MiniGameCheckTask::Check();
}
