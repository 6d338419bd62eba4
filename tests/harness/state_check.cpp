#include "harness/state_check.h"

#include <algorithm>
#include <array>
#include <set>

#include "state/tuning.h"

namespace harness {
namespace {

using nlohmann::json;
namespace tuning = game::tuning;

constexpr std::array<float, 4> kFallPerSecond{tuning::kLivingRemovePer, tuning::kKitchenRemovePer,
                                              tuning::kBathroomRemovePer, tuning::kBedroomRemovePer};
constexpr int kBedroom = 3, kWardrobe = 4;
// Without stamps to go by: the stamp may be one check older than the dump (checks run every 30 s).
constexpr double kStampAge = 31;
constexpr double kRounding = 0.002;  // the dump shows three decimals

class Checker {
 public:
  Checker(const json& before, const json& after, const json& start, Verdict& verdict)
      : before_(before), after_(after), start_(start), verdict_(verdict) {}

  // One value the player was shown: counted when the round changed it, a loss when `kept` fails.
  template <class Kept>
  void Value(const json::json_pointer& at, Kept kept, const char* rule) {
    const json& was = before_.contains(at) ? before_.at(at) : json();
    const json& now = after_.contains(at) ? after_.at(at) : json();
    if (!start_.contains(at) || start_.at(at) != was) ++verdict_.changes_checked;
    if (!kept(was, now))
      verdict_.losses.push_back(at.to_string() + " was " + was.dump() + " before the kill, " + now.dump() +
                                " after it (" + rule + ")");
  }

 private:
  const json& before_;
  const json& after_;
  const json& start_;
  Verdict& verdict_;
};

bool Same(const json& a, const json& b) {
  return a == b;
}

bool NotLess(const json& a, const json& b) {
  return a.is_number() && b.is_number() && b.get<double>() >= a.get<double>() - kRounding;
}

// Every item owned before is still owned (one more is no loss).
bool StillOwned(const json& a, const json& b) {
  if (!a.is_array() || !b.is_array()) return false;
  std::set<int> now(b.begin(), b.end());
  return std::all_of(a.begin(), a.end(), [&](const json& item) { return now.count(item.get<int>()) > 0; });
}

// The house alone, with no screen open: nothing is under way that time could finish.
bool Quiet(const json& dump) {
  return dump.value("scenes", json::array()) == json::array({"Main"}) && !dump["ui"].value("in_ui", true) &&
         dump["ui"].value("state", "") == "None";
}

json::json_pointer At(const std::string& path) {
  return json::json_pointer(path);
}

}  // namespace

Verdict CheckRestart(const json& before, const json& after, const json& round_start,
                     const InFlight& in_flight) {
  Verdict verdict;
  Checker check(before, after, round_start, verdict);
  const bool sleeping = before.value("sleeping", false);
  // Time alone changes no balance; a sleep through the restart's first check may finish a level.
  const bool gains_allowed = in_flight.time || sleeping;
  // Care under way when a wait was sent (a toilet visit, a bath, a birthday) goes on during it: it may
  // raise meters and change flags, so only losses of balances, stock, items and levels are checked then.
  const bool care_under_way = in_flight.time && !Quiet(before);

  const char* const currencies[] = {"coins", "diamonds", "stars"};
  for (int c = 0; c < 3; ++c) {
    // The currency of buys in flight is checked with their stock, below.
    if (in_flight.food >= 0 && c == (in_flight.diamonds ? 1 : 0)) continue;
    json::json_pointer at = At(std::string("/wallet/") + currencies[c]);
    if (gains_allowed)
      check.Value(at, NotLess, "no balance is lost");
    else
      check.Value(at, Same, "time alone changes no balance");
  }

  const json stock = before.value("stock", json::array());
  for (size_t i = 0; i < stock.size(); ++i) {
    json::json_pointer at = At("/stock/" + std::to_string(i));
    if (static_cast<int>(i) != in_flight.food) {
      check.Value(at, in_flight.time ? NotLess : Same, "a stock count is kept");
      continue;
    }
    // The buys in flight: k of them happened, each both paid and stocked.
    json::json_pointer money = At(in_flight.diamonds ? "/wallet/diamonds" : "/wallet/coins");
    int paid_before = before.at(money).get<int>(), stock_before = before.at(at).get<int>();
    check.Value(
        at,
        [&](const json&, const json& now_stock) {
          int bought = now_stock.get<int>() - stock_before;
          int paid = paid_before - after.at(money).get<int>();
          return bought >= 0 && bought <= in_flight.count && paid == bought * in_flight.price;
        },
        "every buy is both paid and stocked");
  }

  const json owned = before.value("owned", json::array());
  for (size_t r = 0; r < owned.size(); ++r)
    for (const auto& [name, item] : owned[r].items()) {
      std::string base = "/owned/" + std::to_string(r) + "/" + name;
      check.Value(At(base + "/owned"), StillOwned, "an owned item stays owned");
      check.Value(At(base + "/selected"), Same, "the selection is kept");
    }

  // Level and progress never go back; progress grows on restart only through sleep.
  check.Value(
      At("/level"),
      [&](const json& was, const json& now) {
        double progress_was = before.value("level_progress", 0.0),
               progress_now = after.value("level_progress", 0.0);
        if (now.get<int>() != was.get<int>()) return now.get<int>() > was.get<int>() && gains_allowed;
        return progress_now >= progress_was - kRounding &&
               (gains_allowed || progress_now <= progress_was + kRounding);
      },
      "level and progress are kept");
  ++verdict.changes_checked;  // the progress itself, checked with the level

  // The restart charges exactly the time between the stamp the dump stood on and the stamp it wrote.
  const json& stamp_before = before["stamp"];
  const json& stamp_after = after["stamp"];
  double charged_seconds = stamp_before.is_number() && stamp_after.is_number()
                               ? stamp_after.get<double>() - stamp_before.get<double>()
                               : after.value("clock", 0.0) - before.value("clock", 0.0) + kStampAge;
  for (int m = 0; m < 4; ++m) {
    // A sleeping pet's bedroom meter rises (asleep) or stays (lying awake in the dark).
    bool resting = m == kBedroom && sleeping;
    double charged = resting ? 0 : kFallPerSecond[m] * std::max(charged_seconds, 0.0);
    check.Value(
        At("/needs/" + std::to_string(m)),
        [&](const json& was, const json& now) {
          double a = was.get<double>(), b = now.get<double>();
          return b >= a - charged - kRounding && b <= (resting || care_under_way ? 100 : a + kRounding) &&
                 b >= 0;
        },
        "a meter keeps its value, less the time charged since");
  }

  if (care_under_way) return verdict;
  const json flags = before.value("flags", json::object());
  for (const auto& [name, value] : flags.items()) {
    // The rating timer may run out during a wait in flight: that flag only ever turns on.
    bool may_turn_on = in_flight.time && name == "firstEntryEver";
    check.Value(At("/flags/" + name), may_turn_on ? NotLess : Same, "a stored flag is kept");
  }

  // The wardrobe reopens in the bedroom, and a sleeping pet wakes there.
  check.Value(
      At("/room"),
      [&](const json& was, const json& now) {
        int expected = was.get<int>() == kWardrobe || sleeping ? kBedroom : was.get<int>();
        return now.get<int>() == expected;
      },
      "the room is kept");
  check.Value(At("/sleeping"), Same, "the sleep is kept");
  check.Value(At("/dirty"), Same, "the dirt is kept");
  return verdict;
}

}  // namespace harness
