// Which parts of the window's frame texture to draw again when the texture still holds the last
// frame and the list changed only in places: every pixel that a command touched in the last frame
// or touches in this one, for each command that differs between them (matched by place in the
// list). Outside those rectangles each pixel sees the same commands as before, so it keeps its value.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "platform/sdl/letterbox.h"

namespace plat {

// A list's commands as the damage is worked out: eng::HashCommands' `each`, eng::CommandBounds.
struct CommandShapes {
  std::vector<uint64_t> each;
  std::vector<eng::Rect> bounds;
};

inline constexpr int kMaxDamageRects = 4;       // more are drawn as their union
inline constexpr double kMaxDamageShare = 0.6;  // of the view; beyond it the whole view is drawn
inline constexpr int kDamageMarginPx = 2;       // around a command's bounds: rounding, smoothing

// Fills `out` with at most kMaxDamageRects rectangles inside the view that hold every changed pixel
// from command `first` on (empty: nothing changed). False when drawing the whole view costs as
// little. `whole_commands`: a command that reaches into a rectangle must lie whole inside it, for a
// renderer whose pictures come out otherwise when cut (SDL's software renderer draws an upright
// picture as a scaled copy, which samples from another start when clipped).
bool DamageBetween(const CommandShapes& last, const CommandShapes& now, size_t first, PixelSize view,
                   bool whole_commands, std::vector<PixelRect>& out);

}  // namespace plat
