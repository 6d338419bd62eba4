// The prize wheel: a panel with a wheel of eight prize sectors and a spin button, opened as a reward.
// The sector is drawn when the panel opens; the spin only shows it, and then the prize is paid once.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/engine.h"
#include "engine/render/sprite.h"

namespace eng {
class Animator;
}
class FoodScriptable;

// One sector's prize.
struct Collection {
  int32_t What = -1;    // 0 coins, 1 diamonds, 2 one food item, anything else nothing
  int32_t HowMuch = 0;  // coins or diamonds, or the food number
};

class SpinnerControl : public eng::Component {
 public:
  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<SpinnerControl> instance;
  static int32_t WhatCollect;  // the sector drawn, then the prize index
  // SaveStore: 1 while a spin won on the task board has not been spun (it survives a restart).
  static constexpr const char* kPendingSpinKey = "TaskSpin";

  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef SpinnerPanel;                     // the panel; its animator's "Exit" closes it
  eng::Ref<eng::Animator> Rotate;                  // the wheel: "Enter" at rest, "Loop" spinning down
  eng::ObjectRef SpinBttn;                         // the spin button
  eng::ObjectRef RotateControl;                    // the wheel's parent: turned 45 degrees per sector
  eng::ObjectRef CaseInFloat;                      // the floating prize: child 0 a picture, child 1 a text
  std::vector<eng::Sprite> ListOfSprites;          // coin, diamond, food 37, any other food
  std::vector<Collection> ListWhatGet;             // the prize of each of the eight sectors
  std::shared_ptr<FoodScriptable> FoodCollection;  // the food stock
  eng::ObjectRef Particle;                         // the celebration shown while a prize is paid

  void SpinnerED(int i);
  // Opens the wheel for the task board's pending spin, once the house is free of other panels.
  static void SpinForTask();
  void SpinIt();
  void CollectFood(int i);
  void CollectWard();
  void SetRotateControl();

  void OnCreate() override;
  std::span<const eng::MessageEntry> Messages() const override;

 private:
  eng::Routine Close();
  eng::Routine WaitSpin();
  eng::Routine Collect();
  eng::Routine WaitForHouse();
  void ResetPrizeDisplay();
  void ShowPrize(const Collection& prize);

  bool spun_ = false;          // this opening's spin has started: one prize per opening
  bool for_task_ = false;      // this opening pays the task board's pending spin
  bool task_waiting_ = false;  // SpinForTask is waiting for the house
  eng::RoutineId close_ = 0;   // the close under way, if any
};
