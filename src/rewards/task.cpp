#include "rewards/task.h"

#include "engine/engine.h"
#include "engine/store/keys.h"
#include "engine/store/save_store.h"
#include "house/house_state.h"
#include "rewards/task_currect.h"
#include "rewards/task_kinds.h"
#include "screens/games.h"
#include "services/change_items_scriptable.h"
#include "state/purchase.h"

namespace {

// A game not built yet offers no task: its entry would lead nowhere. Hop and Spiral join when listed.
bool GameBuilt(int32_t game) {
  if (game == rewards::kWardrobe) return true;
  for (const minigames::MiniGameEntry& g : minigames::BuiltMiniGames())
    if (g.index == game) return true;
  return false;
}

bool ClassHasFreeItem(int room, int item_class) {
  auto catalog = ChangeItemsScriptable::ForRoom(room);
  if (!catalog || item_class < 0 || item_class >= static_cast<int>(catalog->Classes.size())) return false;
  return ChangeItemsScriptable::CanBuy(room, item_class);
}

}  // namespace

void Task::CheckState() {
  WhatCollect = rewards::Lower(WhatCollect);
  CanUse = false;
  const rewards::TaskKind* kind = rewards::FindKind(WhatCollect);
  if (!kind) {
    CanUse = true;  // a kind the table does not list is offered (and never advances)
    return;
  }
  if (!GameBuilt(kind->game)) return;
  switch (kind->prize) {
    case rewards::Prize::FreeItem:
      CanUse = ClassHasFreeItem(kind->room, kind->item_class);
      return;
    case rewards::Prize::Stars:
      CanUse = !game::WearsWholeOutfit();
      return;
    default:
      CanUse = true;
  }
}

void Task::Check(int add, int order, TaskCurrect& board) {
  if (IsCollected || !CanUse) return;
  WhatCollect = rewards::Lower(WhatCollect);
  const rewards::TaskKind* kind = rewards::FindKind(WhatCollect);
  if (!kind) return;
  eng::SaveStore& saves = eng::Current().Saves();
  const std::string key = eng::StoreKey("Task", order);
  const int32_t steps = HowMuchHave + add;
  if (steps < Target()) {
    HowMuchHave = steps;
    saves.Save(key, steps);
    return;
  }
  // The last step and the reward are one commit of both stores: a kill leaves neither or both.
  const bool saved = game::Purchase([&] {
    saves.Save(key, steps);
    board.Pay(*kind);
  });
  if (!saved) return;  // the task stays open at its last saved step
  HowMuchHave = steps;
  IsCollected = true;
  board.Collected(order, *kind);
}
