// The task board's content: the board templates in their daily order, each game's score thresholds,
// the entry template and the to-do panel.
#pragma once

#include <span>
#include <vector>

#include "engine/engine.h"
#include "rewards/mini_game_check_task.h"

class UIManager;

namespace content::house {

// One task of a board: its label number ("TASK " + label), its kind and its target.
struct TaskLine {
  int label;
  const char* kind;
  int target;
};

// The boards in their daily order.
std::span<const std::vector<TaskLine>> TaskBoards();
// MiniGameCheckTask's thresholds, indexed by mini-game number.
const std::vector<MiniCollection>& TaskThresholds();

// The to-do panel (filled into the hub), the board's manager and the result checker.
void BuildTaskBoard(eng::Engine& e, UIManager& hub);

}  // namespace content::house
