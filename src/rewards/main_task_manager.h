// Chooses today's board and creates it, at the house's first frame.
//
// The day is counted from the last rotation, not by the calendar: a board stays at least 24 hours of
// wall-clock time, and any longer absence moves on by one board only. Boards follow each other in
// their order: a start within the day keeps "CurrectTask" as it is.
#pragma once

#include <vector>

#include "engine/engine.h"

class TaskCurrect;

class MainTaskManager : public eng::Component {
 public:
  static constexpr const char* kStampKey = "sysStringTask";  // PrefStore: the last rotation

  // --- editor fields ----------------------------------------------------------------------------
  std::vector<eng::Template> Tasks;  // the board templates, in their daily order

  // --- run time ---------------------------------------------------------------------------------
  int32_t randomnumb = 0;  // today's board
  eng::Ref<TaskCurrect> Board;

  void CreateTask();
  void Generate(int i);

  void OnFirstFrame() override;
};
