// The task board as the rest of the game sees it.
#pragma once

#include <string>

class TaskCurrect {
 public:
  // Reports a task event ("wardrobeall", a mini-game score, ...).
  static void SendMessagee(const std::string& what, int amount);
};
