// Where the art of a room stands in the world.
//
// Every room picture (background, furniture, room objects) is drawn in the room's own frame: the
// phone screen at its reference size, 1080 x 1920 pixels from the top left, y down. A picture's SVG
// viewBox is where it stands in that frame, so its sprite's `origin` and `size` are its rectangle.
//
// What the scene must do, room by room:
//   - The room's set object (Room::Roomm) carries the frame into the world: its origin is the frame's
//     centre (540, 960), it is not turned, and its world scale is kUnitsPerPixel on every axis. Its
//     children are then placed in frame pixels (LocalPoint, y up), and a picture under it drawn at
//     1 pixel per unit shows at exactly its frame rectangle.
//   - A class's creation point stands at the centre of item 0's rectangle (ToWorld of CentreOf), with
//     no turn; its depth (z) orders the furniture.
//   - Catalog templates (ChangeItemsScriptable::ForRoom) draw their picture centred on their origin
//     at kPixelsPerUnit, so a copy that keeps its world size, as furnishing attaches it, fills the
//     item's rectangle, whatever the creation point's own scale.
// The scale is the house camera's: 10 units in front of the room with a vertical field of view of
// 56.9 degrees it shows exactly the frame's 1920 pixels (2 * 10 * tan(28.45 degrees) / 1920).
//
// Pieces worn on the pet are drawn in the pet's own 1000 x 1200 frame; its rig is built at
// kPetPixelsPerUnit frame pixels per local unit (below the pet's own scale), so they are drawn at that.
#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/render/sprite.h"

namespace game {

struct RoomFrame {
  static constexpr float kWidth = 1080;                        // pixels
  static constexpr float kHeight = 1920;                       // pixels
  static constexpr float kUnitsPerPixel = 0.0056437f;          // world units per pixel: the set's scale
  static constexpr float kPixelsPerUnit = 1 / kUnitsPerPixel;  // the same, as a sprite's pixels_per_unit

  // The centre of a picture's rectangle, frame pixels.
  static eng::Vec2 CentreOf(const eng::Sprite& picture);
  // A frame point in the set object's local space (pixels from the frame's centre, y up).
  static eng::Vec3 LocalPoint(eng::Vec2 frame_px, float z = 0);
  // A frame point in the world, through the set object's transform.
  static eng::Vec3 ToWorld(const eng::GameObject& set, eng::Vec2 frame_px, float z = 0);
};

// Frame pixels per local unit of the pet's rig.
inline constexpr float kPetPixelsPerUnit = 100;

// A template drawing one picture of an artist's frame (the room's or the pet's) at `pixels_per_unit`,
// placed so that the frame point `anchor` is at the copy's origin.
// `sorting_order` places it among the room's pictures and the pet's parts (see content/layout.h).
eng::Template FramePictureTemplate(std::string name, const eng::Sprite& picture, eng::Vec2 anchor,
                                   float pixels_per_unit, int sorting_order);

// Draw orders of catalog pictures: furniture behind the pet, or (for classes marked "front") in front of
// it; worn pieces above every part of the pet.
inline constexpr int kOrderFurnitureBehind = -50;
inline constexpr int kOrderFurnitureInFront = 100;
inline constexpr int kOrderWornGlasses = 78;
inline constexpr int kOrderWornHat = 79;

}  // namespace game
