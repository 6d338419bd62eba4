// The rooms' world art. Every room picture is drawn in the room's own 1080 x 1920 frame (its SVG
// viewBox is where it stands, art/rooms/README.md); a room's set object carries that frame into the
// world as services/room_frame.h asks: origin at the frame's centre, kUnitsPerPixel world units per pixel.
//
// The camera (content/layout.h) looks from z -10 and fills the screen with the frame plane z = 0 at
// kWorldPerPixel; the pet stands on that plane. The sets, at their larger scale, stand further back, at
// the depth where their frame fills the screen exactly too: every room picture then shows at its frame
// rectangle on the screen, and furniture made at the set's scale fits it. What draws over what is set
// by the sorting orders of layout.h, never by depth.
#pragma once

#include <string>

#include "content/layout.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "services/room_frame.h"

namespace content {

inline constexpr float kRoomArtDistance = kCameraDistance * game::RoomFrame::kUnitsPerPixel / kWorldPerPixel;
inline constexpr float kRoomArtDepth = kRoomArtDistance - kCameraDistance;  // z of the sets

// A room's set (Room::Roomm), at its depth and scale.
eng::GameObject* RoomSet(eng::Engine& e, const std::string& name);

// A picture of the frame under `set`, drawn at its frame rectangle with sorting order `order`.
eng::SpriteRenderer* RoomPicture(eng::Engine& e, const std::string& name, eng::GameObject* set,
                                 const std::string& art, int order);

// A picture on the pet's plane (z = 0) at kWorldPerPixel, centred `offset` pixels (x right, y up) from
// `parent`'s origin: the props of the intro and the party.
eng::SpriteRenderer* PlanePicture(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                                  const std::string& art, eng::Vec2 offset, int order);

// A place on a room picture that a finger taps: a touch zone over the picture's rectangle, grown by
// `grow` pixels on every side.
void AddTouchArea(eng::SpriteRenderer& picture, float grow = 0);

}  // namespace content
