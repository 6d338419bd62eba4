/*
 * Plays the game at random through a GameProcess, choosing targets from what `ui` lists at that
 * moment. Act makes one weighted move, while CareAndStop, SendBuys and SendWait leave the game at
 * a chosen point for the caller to kill it. Acknowledge ties them together: it stores the newest
 * dump in last, the state a restart is compared with. The caller must put a dump in last before
 * the first move, because GoToKitchen reads the room from it. Random choices all draw from rng_,
 * so their order is part of what a seed replays.
 */
#include "harness/player.h"

#include <array>
#include <fstream>
#include <sstream>

namespace harness {
namespace {

using nlohmann::json;

// The kitchen must stay at index kKitchen, which serves both as an index here and as the room
// number expected in a dump.
constexpr std::array<const char*, 5> kRoomButtons{"LivingRoomButton", "KitchenButton", "BathroomButton",
                                                  "BedroomButton", "WardrobeButton"};
constexpr int kKitchen = 1;
// Where the runner's feeding drag ends: the pet's mouth in the kitchen (0..1 from the top left).
constexpr double kMouthX = 0.5, kMouthY = 0.55;

// Fixed notation with three decimals keeps exponents out of the commands: 12.34567 becomes
// "12.346".
std::string Number(double v) {
  std::ostringstream s;
  s.precision(3);
  s << std::fixed << v;
  return s.str();
}

bool EndsWith(const std::string& s, const std::string& tail) {
  // The size is checked first because the unsigned subtraction would wrap for a shorter string.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// The catalog's order is kept, since the number in a "ShopItem" name is used as an index into this
// list. A food without a "diamonds" field gets false; one without a price throws.
std::vector<FoodPrice> LoadFoodPrices() {
  std::ifstream in(std::string(PET_ASSET_DIR) + "/catalog/food.json");
  json catalog = json::parse(in);
  std::vector<FoodPrice> foods;
  for (const json& f : catalog.at("foods"))
    foods.push_back({f.at("price").get<int>(), f.value("diamonds", false)});
  return foods;
}

Player::Player(GameProcess& game, uint64_t seed, const std::vector<FoodPrice>& foods)
    : game_(game), rng_(seed), foods_(foods) {}

// Gives 0 to count - 1. The count must be at least 1, so callers check for an empty list first.
int Player::Pick(int count) {
  return std::uniform_int_distribution<int>(0, count - 1)(rng_);
}

double Player::Between(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(rng_);
}

bool Player::Chance(double p) {
  return Between(0, 1) < p;
}

std::vector<std::string> Player::Reach() {
  return Reachable(game_.Ui());
}

std::vector<std::string> Player::ReachStarting(const std::string& prefix) {
  std::vector<std::string> out;
  // rfind with position 0 tests only the start of the name.
  for (const std::string& name : Reach())
    if (name.rfind(prefix, 0) == 0) out.push_back(name);
  return out;
}

// Taps only what `ui` lists: a name that is gone would end the run with a script error.
bool Player::Tap(const std::string& name, double wait_after) {
  if (!Has(Reach(), name)) return false;
  game_.Send("tap-object " + name + "\nwait " + Number(wait_after) + "\n");
  return true;
}

void Player::Acknowledge(const char* action) {
  // The dump is answered after the commands sent before it have run, so last includes their
  // effect.
  last = game_.Dump();
  last_action = action;
  actions.push_back(action);
}

void Player::Act() {
  struct Weighted {
    bool (*run)(Player&);
    int weight;  // of 100
  };
  static const Weighted kActions[] = {
      {[](Player& p) { return p.GoToRoom(); }, 18},     {[](Player& p) { return p.Shop(false); }, 15},
      {[](Player& p) { return p.Feed(false); }, 15},    {[](Player& p) { return p.FreeFood(); }, 5},
      {[](Player& p) { return p.Furnish(false); }, 12}, {[](Player& p) { return p.Stroke(); }, 10},
      {[](Player& p) { return p.Light(); }, 7},         {[](Player& p) { return p.Dismiss(); }, 6},
      {[](Player& p) { return p.Poke(); }, 5},
  };
  // The weights add up to 93, so rolls 93 to 99 fall through to the Wait at the end. A roll of 40
  // becomes 22 after the first entry and 7 after the second, which is below 15 and picks Feed.
  int roll = Pick(100);
  for (const Weighted& a : kActions) {
    if (roll < a.weight) {
      // An action that found nothing to use returns false, and a wait takes its place.
      if (!a.run(*this)) Wait();
      return;
    }
    roll -= a.weight;
  }
  Wait();
}

// Tries buying and feeding in a random order until one succeeds. With true as argument each
// returns straight after the dump that follows its buy or meal, sending nothing more, so the kill
// comes right after it.
bool Player::CareAndStop() {
  Dismiss();  // a panel left open (a level-up, the promotion) would hold the house back
  if (Chance(0.2) || !GoToKitchen()) return Furnish(true) || Shop(true) || Feed(true);
  if (Chance(0.5)) return Feed(true) || Shop(true) || Furnish(true);
  return Shop(true) || Feed(true) || Furnish(true);
}

// Returns the number of taps left in flight, not of buys that went through; 0 means no row was
// sent and food may be unset.
int Player::SendBuys(int& food) {
  if (!GoToKitchen() || !Tap("ShopButton", 1)) return 0;
  std::vector<std::string> items = ReachStarting("ShopItem");
  if (items.empty()) return 0;
  const std::string item = items[Pick(static_cast<int>(items.size()))];
  // The index follows the prefix: "ShopItem12" gives 12.
  food = std::stoi(item.substr(std::string("ShopItem").size()));
  // The dump is taken before the row goes out, so last holds the state before the first of these
  // buys.
  Acknowledge("shop");
  // Between 2 and 6 taps on the same item, sent in one piece without reading anything back.
  const int taps = 2 + Pick(5);
  std::string row;
  for (int i = 0; i < taps; ++i) row += "tap-object " + item + "\nstep 2\n";
  game_.Send(row);
  return taps;
}

double Player::SendWait() {
  // Lets earlier actions settle and records them, so that only the long wait below is in flight.
  // Its length is returned because the caller must add it to the clock of the restart.
  game_.Send("wait 2\n");
  Acknowledge("settled");
  double seconds = Between(1, 65);
  game_.Send("wait " + Number(seconds) + "\n");
  return seconds;
}

bool Player::GoToRoom() {
  std::vector<std::string> reach = Reach(), rooms;
  for (const char* button : kRoomButtons)
    if (Has(reach, button)) rooms.push_back(button);
  if (rooms.empty()) return false;
  game_.Send("tap-object " + rooms[Pick(static_cast<int>(rooms.size()))] + "\nwait 1\n");
  Acknowledge("room");
  return true;
}

bool Player::GoToKitchen() {
  // The shop button is checked too, as an open panel can make it unreachable even in the kitchen.
  if (last.value("room", -1) == kKitchen && Has(Reach(), "ShopButton")) return true;
  if (!Tap(kRoomButtons[kKitchen], 1)) return false;
  Acknowledge("room");
  // The tap alone proves nothing; the new dump has to show the kitchen.
  return last.value("room", -1) == kKitchen;
}

bool Player::Shop(bool stop_after_buy) {
  if (!Tap("ShopButton", 1)) return false;
  const int buys = 1 + Pick(3);
  for (int b = 0; b < buys; ++b) {
    // Items are listed again after this, since an arrow may have changed the page.
    if (Chance(0.3)) Tap(Chance(0.5) ? "ShopArrowRight" : "ShopArrowLeft", 0.7);
    std::vector<std::string> items = ReachStarting("ShopItem");
    if (items.empty()) break;
    game_.Send("tap-object " + items[Pick(static_cast<int>(items.size()))] + "\n");
    // No wait comes before this dump, so last shows the state directly after the tap. The action
    // is called a buy even if the tap bought nothing.
    Acknowledge("buy");
    if (stop_after_buy) return true;
    game_.Send("wait 0.3\n");
  }
  Tap("ShopClose", 1);
  Acknowledge("shop");
  // When asked to stop after a buy, getting here means no item could be tapped, and false lets
  // CareAndStop try something else.
  return !stop_after_buy;
}

bool Player::Feed(bool stop_after_meal) {
  std::vector<std::string> plates = ReachStarting("FoodPlate");
  if (plates.empty()) return false;
  // Mostly to the mouth; now and then dropped elsewhere, when it flies back to its plate.
  bool to_mouth = Chance(0.85);
  double x = to_mouth ? kMouthX : Between(0.1, 0.9), y = to_mouth ? kMouthY : Between(0.2, 0.8);
  game_.Send("drag-object " + plates[Pick(static_cast<int>(plates.size()))] + " " + Number(x) + " " +
             Number(y) + " " + Number(Between(0.5, 1.5)) + "\n");
  // Recorded before the wait below, so a kill can follow the drag directly; a drop away from the
  // mouth is called a meal too.
  Acknowledge("meal");
  if (stop_after_meal) return true;
  game_.Send("wait 1.5\n");
  Acknowledge("after meal");
  return true;
}

bool Player::Furnish(bool stop_after_buy) {
  if (!Tap("ArrangeButton", 0.6)) return false;
  std::vector<std::string> classes;
  for (const std::string& name : Reach())
    if (EndsWith(name, "Class")) classes.push_back(name);
  if (!classes.empty()) {
    Tap(classes[Pick(static_cast<int>(classes.size()))], 0.4);
    for (int k = Pick(5); k > 0; --k) Tap(Chance(0.7) ? "ArrowRight" : "ArrowLeft", 0.2);
    // Read afresh, because the arrows may have changed which of the two buttons is offered.
    std::vector<std::string> reach = Reach();
    if (Has(reach, "BuyButton") && Chance(0.8)) {
      game_.Send("tap-object BuyButton\n");
      Acknowledge("buy");
      // The arrange panel stays open here; a later Dismiss can close it, as "ArrangeDone" ends in
      // "Done".
      if (stop_after_buy) return true;
      game_.Send("wait 0.3\n");
    } else if (Has(reach, "SelectButton")) {
      Tap("SelectButton", 0.3);
    }
  }
  Tap("ArrangeDone", 0.6);
  Acknowledge("furnish");
  return !stop_after_buy;
}

bool Player::Stroke() {
  std::vector<std::string> zones;
  // The zones are looked up by name, so a room that shows none of them gives false and sends no
  // drag.
  for (const char* zone : {"Head", "Stomach", "LegL", "LegR"})
    if (Has(Reach(), zone)) zones.push_back(zone);
  if (zones.empty()) return false;
  game_.Send("drag-object " + zones[Pick(static_cast<int>(zones.size()))] + " " + Number(Between(0.3, 0.7)) +
             " " + Number(Between(0.4, 0.75)) + " " + Number(Between(0.5, 3)) + "\n");
  Acknowledge("stroke");
  return true;
}

bool Player::Light() {
  if (!Tap("LightSwitch", 1.5)) return false;
  Acknowledge("light");
  return true;
}

bool Player::FreeFood() {
  if (!Tap("FreeFoodPlate", 1.5)) return false;
  Acknowledge("free food");
  return true;
}

bool Player::Dismiss() {
  // Closes one panel per call, the first whose button matches, such as "ShopClose".
  for (const std::string& name : Reach())
    if (EndsWith(name, "Close") || EndsWith(name, "Done")) {
      game_.Send("tap-object " + name + "\nwait 1\n");
      Acknowledge("dismiss");
      return true;
    }
  return false;
}

bool Player::Poke() {
  std::vector<std::string> reach = Reach();
  if (reach.empty()) return false;
  // Any listed control may be hit, including ones the other actions would not choose.
  game_.Send("tap-object " + reach[Pick(static_cast<int>(reach.size()))] + "\nwait " +
             Number(Between(0.3, 2)) + "\n");
  Acknowledge("poke");
  return true;
}

void Player::Wait() {
  // One time in five the clock jumps first, so the wait after it runs on the moved clock.
  if (Chance(0.2)) game_.Send("clock +" + Number(Between(1, 900)) + "\n");
  game_.Send("wait " + Number(Between(0.5, 40)) + "\n");
  Acknowledge("wait");
}

}  // namespace harness
