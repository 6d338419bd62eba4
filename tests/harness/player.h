// A seeded player for the game behind a pipe: random care and spending over the house, found through
// `ui`, each action ending with a `dump` that the harness keeps as what the game has shown.
#pragma once

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "harness/game_process.h"

namespace harness {

struct FoodPrice {
  int price = 0;
  bool diamonds = false;
};
// The food catalog's prices, by catalog index (assets/catalog/food.json).
std::vector<FoodPrice> LoadFoodPrices();

class Player {
 public:
  Player(GameProcess& game, uint64_t seed, const std::vector<FoodPrice>& foods);

  // What the last action ended with ("buy", "meal", "wait", ...) and the dump taken right after it.
  std::string last_action;
  nlohmann::json last;
  std::vector<std::string> actions;  // every action acknowledged, in order, for a failure's report

  // One random action over what is reachable now.
  void Act();
  // A buy or a meal, its dump taken at once, so a kill can follow it with nothing else run; false when
  // the kitchen and the arrange mode are both out of reach.
  bool CareAndStop();
  // Opens the shop and dumps, then sends a row of taps on one of its items without waiting for them.
  // Returns the taps sent (0: no shop within reach) and that item's catalog index.
  int SendBuys(int& food);
  // Settles (a dump after pending effects have ended), then sends a wait of random length without
  // waiting for it; returns its seconds.
  double SendWait();

 private:
  std::vector<std::string> Reach();
  std::vector<std::string> ReachStarting(const std::string& prefix);
  bool Tap(const std::string& name, double wait_after);
  void Acknowledge(const char* action);
  int Pick(int count);
  double Between(double low, double high);
  bool Chance(double p);

  bool GoToRoom();
  bool GoToKitchen();
  bool Shop(bool stop_after_buy);
  bool Feed(bool stop_after_meal);
  bool Furnish(bool stop_after_buy);
  bool Stroke();
  bool Light();
  bool FreeFood();
  bool Dismiss();
  bool Poke();
  void Wait();

  GameProcess& game_;
  std::mt19937_64 rng_;
  const std::vector<FoodPrice>& foods_;
};

}  // namespace harness
