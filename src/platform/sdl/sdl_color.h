// The engine's float colours as SDL's bytes.
#pragma once

#include <SDL.h>

#include <cmath>

#include "engine/math.h"

namespace plat {

inline Uint8 ToByte(float v) {
  return static_cast<Uint8>(std::lround(eng::Clamp01(v) * 255));
}
inline SDL_Color ToSdlColor(eng::Color c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

}  // namespace plat
