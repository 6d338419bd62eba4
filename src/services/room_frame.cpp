/*
 * Converts between the room's pixel frame, where y runs down, and the engine's space, where y runs
 * up, and builds templates that hang a picture by a chosen frame point.
 */
#include "services/room_frame.h"

#include "engine/render/sprite_renderer.h"

namespace game {

eng::Vec2 RoomFrame::CentreOf(const eng::Sprite& picture) {
  return picture.origin + picture.size * 0.5f;
}

// Frame point (540, 960) gives (0, 0); the top left corner (0, 0) gives (-540, 960).
eng::Vec3 RoomFrame::LocalPoint(eng::Vec2 frame_px, float z) {
  return {frame_px.x - kWidth * 0.5f, kHeight * 0.5f - frame_px.y, z};
}

eng::Vec3 RoomFrame::ToWorld(const eng::GameObject& set, eng::Vec2 frame_px, float z) {
  return set.LocalToWorld().TransformPoint(LocalPoint(frame_px, z));
}

eng::Template FramePictureTemplate(std::string name, const eng::Sprite& picture, eng::Vec2 anchor,
                                   float pixels_per_unit, int sorting_order) {
  // The pivot is 0..1 over the picture from its bottom-left; the frame's y runs down.
  eng::Vec2 pivot{0.5f, 0.5f};
  // A picture without area keeps the centre pivot, which avoids dividing by zero.
  if (picture.size.x > 0 && picture.size.y > 0)
    pivot = {(anchor.x - picture.origin.x) / picture.size.x,
             (picture.origin.y + picture.size.y - anchor.y) / picture.size.y};
  // Captures by value, since the template runs after this call has returned.
  return {std::move(name), [picture, pivot, pixels_per_unit, sorting_order](eng::GameObject& root) {
            auto* r = root.Add<eng::SpriteRenderer>();
            r->sprite = picture;
            r->pivot = pivot;
            r->pixels_per_unit = pixels_per_unit;
            r->sorting_order = sorting_order;
          }};
}

}  // namespace game
