// Class-wide fields (`instance`, shared flags) are static members, as the game's classes declare
// them. Each class registers how to put them back to their start values; every new Engine resets
// them all, so each run and each test starts from a clean process state.
//
//   static eng::StaticReset reset{[] { Ads::IHaveWW = false; Ads::instance = {}; }};
#pragma once

#include <functional>

namespace eng {

struct StaticReset {
  explicit StaticReset(std::function<void()> reset);
};

void ResetAllStatics();

}  // namespace eng
