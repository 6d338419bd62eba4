// The pet's pose table: where it stands in each room or scene.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"

struct RoomCurrect {
  eng::Vec3 Position;        // world position
  eng::Vec3 Rotation;        // Euler angles, degrees
  eng::Vec3 Scale{1, 1, 1};  // local scale
  std::string name;          // a label only
};

// Pose indices: 0 living room, 1 kitchen, 2 bathroom, 3 bedroom, 4 teeth and toilet, 5 bath,
// 7 out of sight, 8 wardrobe.
struct CharacterRoomScriptable {
  std::vector<RoomCurrect> Rooms;
};
