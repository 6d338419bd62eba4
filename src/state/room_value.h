// One need meter: its value, its bar, label and room light, and its rates (set in the scene).
#pragma once

#include "engine/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

struct RoomValue {
  eng::Ref<eng::Image> Img;   // the bar; fill follows Valuee / 100
  eng::Ref<eng::Text> Value;  // "57%"
  eng::ObjectRef Light;       // shown while this meter's room is the current room
  float Valuee = 0;           // 0..100, loaded at the house's start (default 50)
  float RemovePer = 0;        // points per second of elapsed time (state/tuning.h)
  float AddPer = 0;           // points per unit given to AdPerRoom (per second for the sleep rise)
  float LevelPer = 0;         // level progress per point of a lump, or per unit of AdPerRoom

  // Falls by RemovePer per second for `i` seconds, never below 0.
  void RemovePerRoom(float i);
  // Rises by AddPer per unit; capped at 100, where it earns nothing; level progress once the first
  // run is over.
  void AdPerRoom(float i);
  // A lump of care (negative empties): clamped to 0..100, a rise always earns level progress, and the
  // meters are stored at once.
  void AdDirect(float howmuch);
  // Eases the bar toward the value by `dt` of a full bar per second, and tints it: green above 50,
  // yellow 20..50, red below 20.
  void Refresh(float dt);
  void WriteLabel();
};
