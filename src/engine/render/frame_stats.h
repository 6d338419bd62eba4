// What a frame's draw list costs, counted the same on every machine, and its fingerprint: two lists
// with the same hash draw the same picture, so a frame that hashes as the last one shown need not
// be drawn again.
#pragma once

#include <cstdint>

#include "engine/render/draw_list.h"

namespace eng {

struct FrameCounts {
  int quads = 0;              // triangle pairs, and one per text box
  int64_t pixels_filled = 0;  // view pixels covered by the clear and every command, overdraw counted
};

// Each command's area clipped to its scissor and the view.
FrameCounts CountFrame(const DrawList& list);

// Everything in the list that changes the picture: the view size, the clear, every command with
// its vertices, texture and scissor, and a run-time picture's id and version.
uint64_t HashDrawList(const DrawList& list);

}  // namespace eng
