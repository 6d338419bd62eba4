// What a restart after a kill must show, compared with the last dump the game gave before the kill.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace harness {

// What may have run between the last dump and the kill.
struct InFlight {
  // A `wait` was running: time charged the meters and rewards already under way may have been paid,
  // so gains are allowed, losses never.
  bool time = false;
  // A row of taps on one shop item was running: any number of those buys, 0 to `count`, happened, each
  // paid in full and stocked.
  int food = -1;  // catalog index, -1: none
  int price = 0;
  bool diamonds = false;
  int count = 0;
};

struct Verdict {
  std::vector<std::string> losses;  // what the game had shown and no longer has, one line each
  int changes_checked = 0;          // values that changed since the round began and were checked
};

// `before`: the last dump before the kill; `after`: the first dump once the house is back;
// `round_start`: the dump the round began from (to count what the round changed).
Verdict CheckRestart(const nlohmann::json& before, const nlohmann::json& after,
                     const nlohmann::json& round_start, const InFlight& in_flight);

}  // namespace harness
