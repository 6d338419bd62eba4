// The food catalogue and the stock counts, shared by the kitchen, the prize wheel, the task board and
// the tutorial: a count changed by any of them is seen by all.
//
// The catalogue is assets/catalog/food.json, one entry per item in catalogue order:
//   {"foods": [{"id": "apple", "name": "Apple", "art": "food/apple.svg", "price": 5,
//               "diamonds": false, "amount": 10}, ...]}
// "art" is under assets/art/; "amount" is how much eating one raises the kitchen meter. The position
// in the list is the item's index everywhere (stored keys, shop buttons, plates, rewards): 0..35 are
// foods, 36..39 the four special items (joy potion, feast box, sleepy tea, rainbow elixir), and any
// entry after 39 is a food again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

struct Food {
  int32_t HowMuch = 0;               // count in stock; SaveStore "Food" + index
  std::vector<eng::Sprite> Spritee;  // pictures; the first is the one shown
  int32_t Price = 0;                 // in coins, or in diamonds when IsDiamond
  bool IsDiamond = false;
  int32_t HowMuchAd = 0;  // kitchen meter points of eating one
};

class FoodScriptable {
 public:
  std::vector<Food> FoodCollection;

  // The catalogue of the running game, read once per engine (counts as last loaded). A missing or
  // broken file gives an empty catalogue and a log line.
  static std::shared_ptr<FoodScriptable> Shared();
  static std::string CountKey(int i);  // "Food12"

  // Every count from the save store (0 when never stored).
  void SetCount();
  // One more of item i, stored at once. An index outside the catalogue changes nothing.
  void BuyElement(int i);
  // One less of item i when there is one; the count is stored either way.
  void RemoveItem(int i);

 private:
  Food* ItemAt(int i);
};
