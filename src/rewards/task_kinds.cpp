/*
 * Holds the fixed table that links a task's kind to its game and its reward, and looks kinds up by
 * name. Text is brought to lower case before it is compared, so the names in the table must be
 * written in lower case or they will not be found. The table is constant and lives as long as the
 * program, so pointers and spans into it can be kept.
 */
#include "rewards/task_kinds.h"

#include <algorithm>
#include <cctype>

namespace rewards {

namespace {

// These must agree with the `index` values of minigames::BuiltMiniGames(): the offer test and the
// tap both compare against them, and a kind whose game is not listed there is not offered.
constexpr int32_t kShooter = 0, kBubbleBlast = 1, kCrossRoad = 2, kHop = 3, kSpiral = 4, kJumpRing = 6,
                  kStickman = 7, kUnderTheSea = 8;
constexpr int kJoyPotion = 36, kSleepyTea = 38, kRainbowElixir = 39;

// Leaves `food` and `units` at their defaults, which a FreeItem payment does not read.
constexpr TaskKind Item(std::string_view kind, int32_t game, int room, int item_class) {
  return {kind, game, Prize::FreeItem, room, item_class};
}
// The two -1 fill room and item_class, which stand before the food fields in TaskKind; its field
// order and this list must change together.
constexpr TaskKind Food(std::string_view kind, int32_t game, int food, int units) {
  return {kind, game, Prize::Food, -1, -1, food, units};
}

// One row per kind; the comment names the board's reward operation the row pays for.
constexpr TaskKind kKinds[] = {
    {"starroullete", kUnderTheSea, Prize::Wheel},       // CollectStar
    {"wardrobeall", kWardrobe, Prize::Stars},           // CollectWard
    Food("desertchef", kBubbleBlast, kRandomFood, 11),  // CollectDesertCheaf
    Item("desertchef2", kBubbleBlast, 2, 0),            // CollectDesertCheaf2
    Item("desertchef3", kBubbleBlast, 4, 4),            // CollectDesertCheaf3
    Food("spiral", kSpiral, kRandomFood, 6),            // CollectSpiral
    Item("spiral2", kSpiral, 0, 0),                     // CollectSpiral2
    Item("spiral3", kSpiral, 2, 2),                     // CollectSpiral3
    Item("crossroad", kCrossRoad, 2, 4),                // CollectCrossRoad
    Item("crossroad2", kCrossRoad, 1, 0),               // CollectCrossRoad2
    Item("crossroad3", kCrossRoad, 4, 5),               // CollectCrossRoad3
    Food("ballon", kShooter, kJoyPotion, 1),            // CollectBalloon
    Item("ballon2", kShooter, 0, 5),                    // CollectBalloon2
    Item("ballon3", kShooter, 1, 1),                    // CollectBalloon3
    Item("jumpingring", kJumpRing, 3, 4),               // CollectJumping
    Item("jumpingring2", kJumpRing, 0, 2),              // CollectJumping2
    Food("hopgame", kHop, kRainbowElixir, 1),           // CollectHop
    Item("hopgame2", kHop, 0, 4),                       // CollectHop2
    Item("hopgame3", kHop, 1, 4),                       // CollectHop3
    Food("flyingfruit", kStickman, kSleepyTea, 1),      // CollectFlyingFruit
    Item("flyingfruit2", kStickman, 0, 1),              // CollectFlyingFruit2
    Item("flyingfruit3", kStickman, 1, 2),              // CollectFlyingFruit3
};

}  // namespace

std::span<const TaskKind> TaskKinds() {
  return kKinds;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values, which a plain char above 127 can be; taking
  // each character as unsigned char avoids that.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Searches from the top, so of two rows with the same name only the first would count.
// "DesertChef2" becomes "desertchef2" and finds the row for room 2, class 0.
const TaskKind* FindKind(std::string_view kind) {
  const std::string lower = Lower(kind);
  for (const TaskKind& k : kKinds)
    if (k.kind == lower) return &k;
  return nullptr;
}

}  // namespace rewards
