// The kitchen's food stock and supermarket (the feeding comes with the kitchen's own work).
#pragma once

#include "engine/engine.h"

class FoodManager : public eng::Component {
 public:
  static eng::Ref<FoodManager> instance;

  // Class-wide shortcuts the house calls: nothing without a live instance.
  static void CheckFood();
  static void EDSuper(int i);
  void GetFoodWW();

  void OnCreate() override;
};
