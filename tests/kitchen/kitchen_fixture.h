// A kitchen for the kitchen's tests: the house camera, the kitchen's set with its counter, the food built
// by content::BuildKitchen, the pet standing in its kitchen pose, the meters, the level, the wallet and
// the advert facade over a host that answers nothing (the test answers for it). No RoomManager.
#pragma once

#include <string>
#include <vector>

#include "character/character_controll.h"
#include "engine/render/camera.h"
#include "host/headless_host.h"
#include "rooms/kitchen/drag_food.h"
#include "rooms/kitchen/food_manager.h"
#include "state/value_manager.h"
#include "support/engine_fixture.h"

namespace kitchen_test {

// Catalogue indices the tests use.
inline constexpr int kApple = 0;   // 5 coins, 10 points
inline constexpr int kCarrot = 1;  // 6 coins
inline constexpr int kBanana = 2;  // 6 coins
inline constexpr int kJoyPotion = 36, kFeastBox = 37, kSleepyTea = 38, kRainbowElixir = 39;
inline constexpr int kDrumstick = 40;  // a food after the special items: 28 points

inline constexpr eng::Vec2 kMouthOnScreen{0.5f, 0.55f};  // where the runner's feeding drag ends
inline constexpr eng::Vec2 kAway{0.5f, 0.25f};           // above the pet's head

class KitchenTest : public test::EngineTest {
 protected:
  void SetUp() override;
  // A new engine on the same data folder (a restart), the kitchen scene registered.
  void StartGame();
  void Restart();
  // Loads the kitchen and enters it as the house does (the row is rebuilt).
  void LoadKitchen();
  // Leaves the kitchen and comes back: its set hides and shows again, the row is rebuilt.
  void ReenterKitchen();

  // Stock in the save store, for a kitchen not yet loaded.
  void StoreStock(int food, int count);
  int Stock(int food) const;
  int StoredStock(int food) const;
  float Meter(int m) const { return ValueManager::instance->RoomValues.at(m).Valuee; }
  void SetMeter(int m, float value) { ValueManager::instance->RoomValues.at(m).Valuee = value; }

  // The draggable food shown at a place of the row ("FoodPlate" + place), or nullptr.
  eng::GameObject* PlateFood(int place) const;
  DragFood* PlateDrag(int place) const;
  eng::Vec2 ViewportOf(eng::GameObject* object) const;  // world or canvas objects, 0..1 from the top left
  eng::GameObject* Find(const std::string& name) const { return E().Find(name); }

  // The finger, as the runner's commands move it. A drawn frame first, so the finger hits what is shown.
  void Press(eng::Vec2 at);
  void Move(eng::Vec2 to);
  void Release(eng::Vec2 at);
  void Tap(eng::GameObject* object);
  // `drag-object`: press on the object, move to `to` over `seconds`, release there.
  void DragObject(eng::GameObject* object, eng::Vec2 to, double seconds);
  // Steps until the food at a place is back on its plate, at most `seconds`.
  void WaitHome(DragFood* food, double seconds = 2);

  std::vector<game::HostCall> HostCalls(const std::string& method);
  // The house sounds given to the players so far, by their index in the global library.
  std::vector<int> SoundsPlayed() const;

  eng::Engine& E() const { return *engine_; }
  game::HeadlessHost host;
  eng::Camera* camera = nullptr;
  CharacterControll* pet = nullptr;
  FoodManager* food = nullptr;
  eng::GameObject* kitchen_set = nullptr;

 private:
  void BuildKitchenScene(eng::Engine& e);
  eng::Vec2 finger_;
};

}  // namespace kitchen_test
