// The range of every stored key of the game, for both stores: they clamp what they read into it.
#pragma once

#include "engine/store/value_ranges.h"

namespace game {

const eng::ValueRanges& StoredRanges();

}  // namespace game
