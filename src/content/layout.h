// Where things are in the house scene: the shared frame of the room art, the pet and the camera.
//
// The house camera sits at (0, 0, -10) looking along +z with a vertical field of view of 56.9 degrees
// (59.7 while furnishing). The room art is drawn in a 1080 x 1920 pixel frame (y down) whose centre is the
// world origin on the plane z = 0, at kWorldPerPixel world units per pixel: at 56.9 degrees the frame
// fills the screen exactly.
//
// Draw order in the house (sorting_order): room background -100, furniture and objects behind the pet
// -50..-1, the pet's parts 0..79 (in its rig order), furniture and objects in front of the pet 100..149,
// world effects 150..199. Widgets (canvases) draw above the world.
#pragma once

#include "engine/math.h"

namespace content {

inline constexpr float kCameraDistance = 10;
inline constexpr float kRoomFieldOfView = 56.9f;
inline constexpr float kArrangeFieldOfView = 59.7f;
// 2 * 10 * tan(56.9 / 2 degrees) / 1920
inline constexpr float kWorldPerPixel = 0.0056437f;

// A point of the room art's frame (pixels, y down) on the world plane at depth z.
constexpr eng::Vec3 RoomPoint(float px, float py, float z = 0) {
  return {(px - 540) * kWorldPerPixel, (960 - py) * kWorldPerPixel, z};
}

inline constexpr int kOrderBackground = -100;
inline constexpr int kOrderBehindPet = -50;
inline constexpr int kOrderPet = 0;
inline constexpr int kOrderInFront = 100;
inline constexpr int kOrderEffects = 150;

}  // namespace content
