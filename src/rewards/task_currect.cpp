/*
 * Builds the to-do entries from the saved steps, sends each tap to its game and hands out the
 * rewards. Progress enters through SendMessagee, which passes it to Task::Check; when a task
 * completes, Task::Check calls back Pay inside the commit and Collected after it. Pay therefore
 * only changes stored things, while Collected starts what the player sees. The position of a task
 * in ListOfTasks ties everything together: it is also its save key number and the child number of
 * its entry. Taps run in WaitSec, one at a time, guarded by `clicked`.
 */
#include "rewards/task_currect.h"

#include "character/character_controll.h"
#include "engine/statics.h"
#include "engine/store/keys.h"
#include "engine/store/save_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "house/room_manager.h"
#include "localization/text_manager.h"
#include "localization/tx_loc.h"
#include "rewards/spinner_control.h"
#include "rewards/task_kinds.h"
#include "rooms/kitchen/food_scriptable.h"
#include "screens/games.h"
#include "screens/ui_manager.h"
#include "services/ads.h"
#include "services/change_items_scriptable.h"
#include "services/instance.h"
#include "services/screen_helpers.h"
#include "state/prefs_save.h"

eng::Ref<TaskCurrect> TaskCurrect::instance;

namespace {

eng::StaticReset reset{[] { TaskCurrect::instance = {}; }};

enum Child { kDone = 0, kLabel = 2, kFirstPicture = 3, kSecondPicture = 4, kSecondDone = 5 };
// Seconds (scaled) before the badge is recounted.
constexpr double kCountWait = 0.8;
constexpr double kEffectWait = 0.5, kPanelWait = 0.5;
constexpr double kLeaveWait = 0.5, kGoWait = 0.1;  // real seconds
constexpr int kTaskEffect = 2;
// The room number given to GoToRoom. It is not rewards::kWardrobe, which is the game number -1
// that marks the wardrobe's kind.
constexpr int kWardrobe = 4;

// Null when the game is not in the built list; WaitSec then drops the tap.
const minigames::MiniGameEntry* GameOf(int32_t index) {
  for (const minigames::MiniGameEntry& g : minigames::BuiltMiniGames())
    if (g.index == index) return &g;
  return nullptr;
}

}  // namespace

void TaskCurrect::OnCreate() {
  game::Register(instance, this);
}

void TaskCurrect::OnActivate() {
  // A panel or house that is switched off and on activates the board again; a second Build would
  // add a second set of entries and break the match between task and child number.
  if (built_) return;
  built_ = true;
  Build();
}

void TaskCurrect::Build() {
  eng::Engine& e = GetEngine();
  eng::SaveStore& saves = e.Saves();
  UIManager* hub = UIManager::instance.get();
  eng::GameObject* container = hub ? hub->CaseForTask.get() : nullptr;
  for (size_t i = 0; i < ListOfTasks.size() && i < kMostTasks; ++i) {
    Task& task = ListOfTasks[i];
    const int32_t done = saves.Load(eng::StoreKey("Task", static_cast<int>(i)), 0);
    // No separate "done" flag is stored: saved steps at or above the target mean the task was
    // completed and paid. With a target of 3, a saved 2 reopens the task at 2 steps, and a saved 3
    // shows it as collected.
    if (done < task.Target()) {
      task.HowMuchHave = done;
      task.CheckState();
    } else {
      task.HowMuchHave = task.Target();
      // CanUse is set without the offer test, so a finished task stays in the list even if its
      // kind would not be offered any more.
      task.IsCollected = task.CanUse = true;
    }
    // Placed after the state is loaded: without a container or template the tasks still count
    // progress, they just have no entry.
    if (!container || !Entry) continue;
    eng::GameObject* entry = e.Spawn(Entry, container);
    entry->SetName(Entry.name + std::to_string(i));  // "TaskEntry3": a script taps the task it means
    // Entries appear one after the other: entry 3 waits 3 * 0.2 = 0.6 s.
    if (auto* delay = entry->Get<DelayAnimator>()) delay->Delay = static_cast<float>(i * kEntryStagger);
    if (entry->ChildCount() <= kSecondDone) continue;  // an editor error: the template lacks children
    const std::string key = "TASK " + std::to_string(task.OrderTranslate);
    if (auto* label = entry->Child(kLabel)->Get<eng::Text>()) label->text = TextManager::GetText(key);
    if (auto* loc = entry->Child(kLabel)->Get<tx_LOC>()) loc->SetKey(key);
    for (int p = 0; p < 2; ++p)
      if (auto* picture = entry->Child(kFirstPicture + p)->Get<eng::Image>())
        picture->sprite = task.ImageToSet[p];
    if (task.IsCollected) {
      MarkDone(entry);
    } else {
      entry->Child(kDone)->SetActive(false);
      entry->Child(kSecondDone)->SetActive(false);
      // The listener holds a Ref to the board and its own copy of the kind, so a tap that comes
      // after the board is gone does nothing.
      eng::Ref<TaskCurrect> board(this);
      const std::string kind = task.WhatCollect;
      if (auto* button = entry->Get<eng::Button>())
        button->AddListener([board, kind] {
          if (TaskCurrect* b = board.get()) b->AdListener(kind);
        });
    }
    // Hidden, not left out: EntryAt finds the entry of task i as child i, so a skipped spawn would
    // shift the ones after it.
    if (!task.CanUse) entry->SetActive(false);
  }
  CheckCount();
  // A wheel spin won and not yet spun (the game was closed first) is offered again.
  if (saves.Load(SpinnerControl::kPendingSpinKey, 0) == 1) SpinnerControl::SpinForTask();
}

// Relies on the container holding nothing but the entries, in task order. Null for a missing hub
// or container and for a position out of range.
eng::GameObject* TaskCurrect::EntryAt(int order) const {
  UIManager* hub = UIManager::instance.get();
  eng::GameObject* container = hub ? hub->CaseForTask.get() : nullptr;
  if (!container || order < 0 || order >= static_cast<int>(container->ChildCount())) return nullptr;
  return container->Child(static_cast<size_t>(order));
}

void TaskCurrect::MarkDone(eng::GameObject* entry) {
  if (!entry || entry->ChildCount() <= kSecondDone) return;
  entry->Child(kDone)->SetActive(true);
  entry->Child(kSecondDone)->SetActive(true);
  // Without its listener a finished entry no longer leads to its game.
  if (auto* button = entry->Get<eng::Button>()) button->RemoveAllListeners();
}

// Does nothing without a live board, so progress sent while no board exists is not kept for later.
void TaskCurrect::SendMessagee(const std::string& what, int add) {
  TaskCurrect* board = instance.get();
  if (!board) return;
  const std::string kind = rewards::Lower(what);
  for (size_t i = 0; i < board->ListOfTasks.size(); ++i) {
    Task& task = board->ListOfTasks[i];
    if (rewards::Lower(task.WhatCollect) != kind) continue;
    task.Check(add, static_cast<int>(i), *board);
    return;  // only the first task of a kind ever advances
  }
}

// Runs inside the commit opened by Task::Check. Keep it to store changes: panels, effects and
// routines belong in Collected, which is not reached when the commit fails.
void TaskCurrect::Pay(const rewards::TaskKind& kind) {
  eng::Engine& e = GetEngine();
  switch (kind.prize) {
    case rewards::Prize::Wheel:
      // Only notes that a spin is owed. The wheel opens later, from Collected or from the next
      // Build, and clears the note when it pays.
      e.Saves().Save(SpinnerControl::kPendingSpinKey, 1);
      return;
    case rewards::Prize::Stars:
      if (PrefsSave* wallet = PrefsSave::instance.get()) wallet->AdStars(kWardStars);
      return;
    // A random kind draws anew for each unit, from 0 to 34 as the upper bound is excluded.
    // "desertchef" thus gives 11 separate draws, and the same food may come up more than once.
    case rewards::Prize::Food: {
      auto stock = FoodScriptable::Shared();
      for (int n = 0; n < kind.units; ++n)
        stock->BuyElement(kind.food == rewards::kRandomFood ? e.Rng().Range(0, rewards::kLastRandomFood + 1)
                                                            : kind.food);
      return;
    }
    case rewards::Prize::FreeItem: {
      const int free = ChangeItemsScriptable::WhatsFree(kind.room, kind.item_class);
      if (free >= 0) ChangeItemsScriptable::BuyIt(kind.room, kind.item_class, free);
      return;  // all owned since the board was built: nothing to give, the task is done all the same
    }
  }
}

// Task::Check has already set IsCollected, so the recount started through WaitCall leaves this
// task out.
void TaskCurrect::Collected(int order, const rewards::TaskKind& kind) {
  MarkDone(EntryAt(order));
  StartRoutine(WaitCall());
  Ads::Flurry("TaskCollected");
  if (kind.prize == rewards::Prize::Wheel) SpinnerControl::SpinForTask();
}

int TaskCurrect::OpenTasks() const {
  int open = 0;
  for (const Task& task : ListOfTasks) open += task.CanUse && !task.IsCollected;
  return open;
}

void TaskCurrect::CheckCount() {
  StartRoutine(CheckCountt());
}

eng::Routine TaskCurrect::CheckCountt() {
  co_await eng::Wait(kCountWait);
  UIManager* hub = UIManager::instance.get();
  eng::Text* count = hub ? hub->CountTasksText.get() : nullptr;
  // The badge is the text's parent, so hiding it at zero takes the number with it and the text
  // need not be changed.
  eng::GameObject* badge = count ? count->Object().Parent() : nullptr;
  if (!badge) co_return;
  const int open = OpenTasks();
  badge->SetActive(open > 0);
  if (open > 0) count->text = std::to_string(open);
}

void TaskCurrect::CallToDo() {
  StartRoutine(WaitCall());
}

eng::Routine TaskCurrect::WaitCall() {
  CheckCount();
  co_await eng::Wait(kEffectWait);
  if (RoomManager* rooms = RoomManager::instance.get())
    if (CharacterControll* pet = rooms->Main.get()) pet->EnableParticle(kTaskEffect);
  co_await eng::Wait(kPanelWait);
  if (UIManager* hub = UIManager::instance.get()) hub->EDToDoList(1);
}

void TaskCurrect::AdListener(const std::string& WhatCollect) {
  StartRoutine(WaitSec(WhatCollect));
}

// The kind is taken by value: the routine outlives the call that started it, and a reference to
// the caller's string could dangle after the first wait.
eng::Routine TaskCurrect::WaitSec(std::string WhatCollect) {
  if (clicked) co_return;
  // Each exit that leaves the house in place must clear this again, or the board would ignore taps
  // from then on.
  clicked = true;
  const rewards::TaskKind* kind = rewards::FindKind(WhatCollect);
  UIManager* hub = UIManager::instance.get();
  RoomManager* rooms = RoomManager::instance.get();
  if (!kind || !hub || !rooms) {
    clicked = false;
    co_return;
  }
  if (kind->game == rewards::kWardrobe) {
    // The panel is closed before the wardrobe opens: its close would otherwise free the house in the
    // middle of the arrange mode.
    co_await hub->EDList(0);
    rooms->GoToRoom(kWardrobe);
    co_await eng::WaitRealtime(kGoWait);
    rooms->GoToArrang(1);
    clicked = false;
    co_return;
  }
  // May be null for Under the Sea, which loads its own scene; that is why the null test comes
  // after that branch.
  const minigames::MiniGameEntry* target = GameOf(kind->game);
  if (kind->game == minigames::kUnderTheSea) {
    // The playground opens over the house and closes back to it: no mini-game panel to reopen after.
    // The list is gone before the next tap can reach it.
    co_await hub->EDList(0);
    Ads::GoToUnderTheSea = true;
    BlackControl::EDBlack(true, 0);
    GetEngine().LoadScene("PlayGround", eng::LoadMode::Additive);
    clicked = false;
    co_return;
  }
  if (!target) {
    clicked = false;
    co_return;
  }
  GetEngine().Saves().Save("MiniGame", 1);
  hub->EDToDoList(0);
  // Real time, so the trip goes on even if the game's time scale is slowed or stopped.
  co_await eng::WaitRealtime(kLeaveWait);
  Ads::CurrectMiniGame = kind->game;
  co_await eng::WaitRealtime(kGoWait);
  // `clicked` stays set: the house, and this board with it, is replaced by the game.
  rooms->GoToMiniGame(target->scene);
}

std::span<const eng::MessageEntry> TaskCurrect::Messages() const {
  static const eng::MessageEntry entries[] = {
      eng::Message("CallToDo", &TaskCurrect::CallToDo),
      eng::Message("CheckCount", &TaskCurrect::CheckCount),
  };
  return entries;
}
