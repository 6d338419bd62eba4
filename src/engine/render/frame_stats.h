// What a frame's draw list costs, counted the same on every machine, and its fingerprint: two lists
// with the same hash draw the same picture, so a frame that hashes as the last one shown need not
// be drawn again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace eng {

struct FrameCounts {
  int quads = 0;              // triangle pairs, and one per text box
  int64_t pixels_filled = 0;  // view pixels covered by the clear and every command, overdraw counted
};

// Each command's area clipped to its scissor and the view. From `first_command` on: the commands
// before it are taken as one opaque quad over the view (a cached picture of them), which fills as
// the clear does. With `within`, only that part of the view is drawn: the base fills it, and only
// commands that reach into it count.
FrameCounts CountFrame(const DrawList& list, size_t first_command = 0, const Rect* within = nullptr);

// The pixels a command can touch: its vertices' (a text's box's) bounds, cut to its scissor and
// the view, in whole pixels (w or h 0 when none).
Rect CommandBounds(const DrawList& list, const DrawCommand& command);

// Everything in the list that changes the picture: the view size, the clear, every command with
// its vertices, texture and scissor, and a run-time picture's id and version.
uint64_t HashDrawList(const DrawList& list);
// The same hash taken after the view, the clear and each command in turn: `prefix[i]` covers the
// commands before i, `prefix.back()` is HashDrawList; two lists whose `prefix[i]` agree begin
// alike. `each[i]`: command i's own hash, the same wherever it stands in a list.
void HashCommands(const DrawList& list, std::vector<uint64_t>& prefix, std::vector<uint64_t>& each);

}  // namespace eng
