// The rotation that turns an object's forward (+z) toward a direction, keeping its top toward `up`.
#pragma once

#include "engine/math.h"

namespace game::bath {

eng::Quat LookRotation(eng::Vec3 forward, eng::Vec3 up = {0, 1, 0});

}  // namespace game::bath
