// The kitchen's food stock and supermarket: the row of plates (three shown at a time, turned by two
// arrows, with the free-food plate "WW" that offers a video for one random food), and the shop panel
// with its pages, buying with coins or diamonds, and the bought item falling across the screen.
//
// The component sits on the row itself (Arrows and TryRefresh turn and show its children; CheckFood
// fills CaseForFood, the same object), inside the kitchen's set: every entry to the kitchen activates it
// again, which reloads the counts from the save store.
#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/tween/easing.h"
#include "rooms/kitchen/food_scriptable.h"
#include "services/house_ports.h"

class FoodManager : public eng::Component, public FoodPort {
 public:
  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<FoodManager> instance;
  static bool Moving;  // a shop page is sliding in: further page changes are dropped until it ends

  // --- editor fields ----------------------------------------------------------------------------
  std::shared_ptr<FoodScriptable> FoodCollection;  // the catalogue (FoodScriptable::Shared())
  eng::Template FoodHold;                          // a food plate (FoodHolder's layout)
  eng::Template Plate;                             // an empty plate
  eng::ObjectRef CaseForFood;                      // the row that receives the plates (this object)
  eng::ObjectRef FoodWatchVideoButton;             // the free-food plate, named "WW", in the row
  std::vector<eng::ObjectRef> ArrowsBttns;         // the row's two arrows
  eng::ObjectRef SuperMark;                        // the shop panel
  std::vector<eng::ObjectRef> CasesSuper;          // its pages in order; child 0 of each: the page content
  eng::Template FallObject;                        // the falling copy of a bought item (an Image)
  eng::ObjectRef CaseForFalled;                    // holds the falling copies
  std::vector<eng::ObjectRef> FallPoints;          // where they start: one per place on a page
  std::vector<eng::ObjectRef> ListEditor;          // the shop's item buttons, in catalogue order
  eng::Ease Curv = eng::Ease::InQuad;              // easing of the fall; default InQuad (gravity)
  int ItemsPerPage = 9;                            // items on a shop page; default 9
  eng::Vec2 FallTo{0, -212};  // canvas units: where bought items land; default just below the centre

  // --- run time ---------------------------------------------------------------------------------
  int CountSuper = 0;      // the page counter of the shop's arrows
  int CaseFood = 0;        // the page on screen
  int NewValue = 0;        // the fall point last used
  int CountOfPlates = 1;   // the row's places counted by the last rebuild (the free-food plate is one)
  eng::ObjectRef FallObj;  // the falling copy last made
  eng::ObjectRef item;     // the food plate last made
  eng::ObjectRef item2;    // the empty plate last made
  std::vector<eng::ObjectRef> ListOfObj;  // the row's plates during a turn

  // Class-wide shortcuts the house calls: nothing without a live instance.
  static void CheckFood();
  static void EDSuper(int i);  // 1 opens the shop, 0 closes it

  void RemoveFood(int i);
  void TryRefresh();
  void Arrows(bool R);               // true: the last plate comes first; false: the first goes last
  void ArrowSuper(int i);            // 1 the next page, 0 the previous one
  void GoToCaseSuper(int i, int n);  // page i, sliding in from the left (n 1) or the right (n 0)
  void BuyFood(int i);
  void WatchVideoPlate();
  void GetFoodWW();  // the watched "FoodWV" video's reward
  void SetPrices();  // writes the shop buttons' price tags from the catalogue (authoring)

  void OnCreate() override;
  void OnActivate() override;
  std::span<const eng::MessageEntry> Messages() const override;

 private:
  void RebuildRow();
  void OpenSuper();
  void CloseSuper();
  eng::Routine EDSuperr();
  void CreateFallObj(int i);
  void ShowFirstThree();
  void SetTopButtonInteractable(bool interactable);
  const Food* FoodAt(int i) const;

  bool video_offered_ = false;  // the free-food plate was offered at this entry to the kitchen
};
