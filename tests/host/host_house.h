// The state's small house (state/house_fixture.h) answered by the host layer's headless host, as the
// runner answers the game.
#pragma once

#include <ostream>

#include "host/headless_host.h"
#include "state/house_fixture.h"

namespace game {
inline void PrintTo(const HostCall& c, std::ostream* os) {
  *os << "[\"" << c.method << "\", \"" << c.arg << "\"]";
}
}  // namespace game

namespace test {
using HostHouseTest = HouseTestWith<game::HeadlessHost>;
}  // namespace test
