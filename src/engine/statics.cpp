/*
 * Collects reset functions as StaticReset objects are constructed, and runs them in that order.
 */
#include "engine/statics.h"

#include <vector>

namespace eng {
namespace {
// Built on first call, so static constructors elsewhere can register in any order.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

StaticReset::StaticReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}

void ResetAllStatics() {
  for (auto& r : Resets()) r();
}

}  // namespace eng
