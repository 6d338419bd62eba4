// Today's task board: its tasks, one entry per task in the to-do panel, the taps that lead to each
// task's game, and the single receiver of progress (SendMessagee).
//
// The entry template is a button with six children, by position: 0 the done mark, 1 the frame (left
// alone), 2 the label (a Text with a tx_LOC), 3 the first picture, 4 the second, 5 the second done mark.
// Entry i is child i of the to-do panel's entry container (UIManager::CaseForTask).
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "rewards/task.h"

namespace rewards {
struct TaskKind;
}

class TaskCurrect : public eng::Component {
 public:
  static constexpr int kMostTasks = 7;  // "Task" + 0..6 in the save store
  static constexpr int kWardStars = 10;
  static constexpr double kEntryStagger = 0.2;  // scaled seconds between two entries appearing

  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<TaskCurrect> instance;  // the live board

  // --- editor fields ----------------------------------------------------------------------------
  std::vector<Task> ListOfTasks;  // at most kMostTasks, in the order of their entries
  eng::Template Entry;            // the entry template

  // --- run time ---------------------------------------------------------------------------------
  bool clicked = false;  // a tap's trip is under way: further taps wait for it

  // Adds `add` steps to the first task of kind `what` (case ignored) on the live board.
  static void SendMessagee(const std::string& what, int add);
  void CheckCount();
  void CallToDo();
  void AdListener(const std::string& WhatCollect);
  // The open tasks (offered, not collected).
  int OpenTasks() const;

  // For Task::Check: the reward's stores, inside the completing commit; then what follows it.
  void Pay(const rewards::TaskKind& kind);
  void Collected(int order, const rewards::TaskKind& kind);

  void OnCreate() override;
  void OnActivate() override;
  std::span<const eng::MessageEntry> Messages() const override;

 private:
  void Build();
  eng::GameObject* EntryAt(int order) const;
  void MarkDone(eng::GameObject* entry);
  eng::Routine CheckCountt();
  eng::Routine WaitCall();
  eng::Routine WaitSec(std::string WhatCollect);

  bool built_ = false;
};
