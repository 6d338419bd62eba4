// One need meter: its value, its bar, label and room light, and its rates (set in the scene).
#pragma once

#include "engine/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

struct RoomValue {
  eng::Ref<eng::Image> Img;    // the bar; fill follows Valuee / 100
  eng::Ref<eng::Text> Value;   // "57%"
  eng::ObjectRef Light;        // shown while this meter's room is the current room
  float Valuee = 0;            // 0..100
  float RemovePer = 0;         // fall per second of elapsed time
  float AddPer = 0;            // rise per unit given to AdPerRoom (per second for the sleep rise)
  float LevelPer = 0;          // level progress per meter point gained

  void RemovePerRoom(float i);
  void AdPerRoom(float i);
  void AdDirect(float howmuch);
  // Eases the bar toward the value by `dt` of a full bar per second.
  void Refresh(float dt);
  void WriteLabel();
};
