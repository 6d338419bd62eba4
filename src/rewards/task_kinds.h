// The task board's kinds: where a tap on a task goes, when the task is offered, and what it pays.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rewards {

enum class Prize { Wheel, Stars, Food, FreeItem };

inline constexpr int32_t kWardrobe = -1;  // `game` of the wardrobe's kind: the tap opens the arrange mode
inline constexpr int kRandomFood = -1;    // `food`: each unit drawn from foods 0..kLastRandomFood
inline constexpr int kLastRandomFood = 34;

struct TaskKind {
  std::string_view kind;  // lower case
  int32_t game;           // mini-game number the tap goes to (8: Under the Sea, through the playground)
  Prize prize;
  int room = -1, item_class = -1;  // FreeItem: offered while this class has an item not owned
  int food = kRandomFood;          // Food: the food number, or kRandomFood
  int units = 0;                   // Food: how many
};

std::span<const TaskKind> TaskKinds();
// The kind of that name, case ignored; nullptr for a kind the table does not list.
const TaskKind* FindKind(std::string_view kind);
std::string Lower(std::string_view text);

}  // namespace rewards
