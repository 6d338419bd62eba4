// The finger as a mini-game sees it: the first finger, only while a run is in progress, and never a
// touch that began on a control (a button or panel of the frame, the in-game bar, the start screen) or
// outside a run, down to its release. A game's own widget that takes touches (a raycast picture, a
// button) counts as a control too; its touch zones and its world are the game's. Positions are in the
// reference resolution, canvas units (the 1080 x 1920 portrait screen, origin at its centre, y up), so a
// gesture does the same on every screen; `screen` (0..1 from the top left) is for the camera's
// conversions into the world.
#pragma once

#include "engine/math.h"

struct GamePointer {
  bool held = false;      // down, and a game press
  bool pressed = false;   // went down this frame
  bool released = false;  // came up this frame
  eng::Vec2 position;     // canvas units
  eng::Vec2 screen;       // 0..1 over the view, from the top left

  // This frame's pointer, worked out once a frame.
  static const GamePointer& Get();
};
