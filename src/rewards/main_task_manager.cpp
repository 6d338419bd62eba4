#include "rewards/main_task_manager.h"

#include <optional>

#include "engine/store/keys.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "engine/store/stamp.h"
#include "rewards/task_currect.h"
#include "state/purchase.h"

void MainTaskManager::OnFirstFrame() {
  CreateTask();
}

void MainTaskManager::CreateTask() {
  eng::Engine& e = GetEngine();
  eng::SaveStore& saves = e.Saves();
  eng::PrefStore& prefs = e.Prefs();
  const int32_t boards = static_cast<int32_t>(Tasks.size());
  auto clamp = [boards](int32_t i) { return i >= 0 && i < boards ? i : 0; };
  std::optional<eng::Instant> stamp = eng::ReadStamp(prefs.GetString(kStampKey, ""));
  if (!saves.Load("FirstTime", false) || !stamp) {
    // A first start; or a stamp lost with a wiped preference store while "FirstTime" stayed: today's
    // board stays and the day starts now. The index is stored too, so the next day moves on from it.
    randomnumb = clamp(saves.Load("CurrectTask", 0));
    game::Purchase([&] {
      prefs.SetString(kStampKey, eng::MakeStamp(e.Clock()));
      prefs.Save();
      saves.Save("CurrectTask", randomnumb);
      saves.Save("FirstTime", true);
    });
  } else if (static_cast<float>(eng::DaysBetween(*stamp, eng::Now(e.Clock()))) >= 1.0f) {
    randomnumb = saves.KeyExists("CurrectTask") ? saves.Load("CurrectTask", 0) + 1 : 0;
    if (randomnumb > boards - 1) randomnumb = 0;
    // The new index, the cleared progress and the new stamp in one commit: a kill never skips a board
    // nor keeps yesterday's progress on today's.
    game::Purchase([&] {
      saves.Save("CurrectTask", randomnumb);
      for (int i = 0; i < TaskCurrect::kMostTasks; ++i) saves.DeleteKey(eng::StoreKey("Task", i));
      prefs.SetString(kStampKey, eng::MakeStamp(e.Clock()));
      prefs.Save();
    });
  } else {
    // Within the day, or a clock set back before the stamp: the same board until a day past it.
    randomnumb = clamp(saves.Load("CurrectTask", 0));
  }
  Generate(randomnumb);
}

void MainTaskManager::Generate(int i) {
  if (i < 0 || i >= static_cast<int>(Tasks.size())) return;
  eng::GameObject* board = GetEngine().Spawn(Tasks[static_cast<size_t>(i)], &Object());
  Board = board->Get<TaskCurrect>();
}
