// One goal of today's board: steps counted up to a target, paid once when reached.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

class TaskCurrect;

struct Task {
  int32_t OrderTranslate = 0;             // the label is the catalog text "TASK " + this number
  std::array<eng::Sprite, 2> ImageToSet;  // the entry's first and second pictures
  bool IsCollected = false;               // done and paid
  std::string WhatCollect;                // the kind (rewards/task_kinds.h), any letter case
  std::vector<int32_t> Values;            // Values[0]: the steps that complete the task
  int32_t HowMuchHave = 0;                // steps done so far
  bool CanUse = false;                    // offered today

  int32_t Target() const { return Values.empty() ? 1 : Values[0]; }
  // The offer test: sets CanUse.
  void CheckState();
  // Adds `add` steps to this task, at position `order` of `board`; pays and marks it when complete.
  void Check(int add, int order, TaskCurrect& board);
};
