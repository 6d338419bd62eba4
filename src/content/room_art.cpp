/*
 * Builds the sprite objects that rooms and props are made of, in two scales. RoomSet makes the
 * scaled, set-back parent under which RoomPicture places art by its frame rectangle, while
 * PlanePicture places art by a pixel offset from its parent. AddTouchArea is applied last, to a
 * finished picture.
 */
#include "content/room_art.h"

#include "engine/input/touch_zone.h"
#include "engine/render/renderer.h"

namespace content {

eng::GameObject* RoomSet(eng::Engine& e, const std::string& name) {
  eng::GameObject* set = e.CreateObject(name);
  set->SetPosition({0, 0, kRoomArtDepth});
  set->SetLocalScale(game::RoomFrame::kUnitsPerPixel);
  return set;
}

eng::SpriteRenderer* RoomPicture(eng::Engine& e, const std::string& name, eng::GameObject* set,
                                 const std::string& art, int order) {
  // The sprite is loaded first because its centre in the frame decides where the object stands.
  eng::Sprite sprite = e.Render().LoadSprite("art/" + art);
  eng::GameObject* o = e.CreateObject(name, set);
  o->SetLocalPosition(game::RoomFrame::LocalPoint(game::RoomFrame::CentreOf(sprite)));
  auto* r = o->Add<eng::SpriteRenderer>();
  r->sprite = sprite;
  r->pixels_per_unit = 1;  // the set's own unit is a frame pixel
  r->sorting_order = order;
  return r;
}

eng::SpriteRenderer* PlanePicture(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                                  const std::string& art, eng::Vec2 offset, int order) {
  eng::GameObject* o = e.CreateObject(name, parent);
  o->SetLocalPosition({offset.x * kWorldPerPixel, offset.y * kWorldPerPixel, 0});
  auto* r = o->Add<eng::SpriteRenderer>();
  r->sprite = e.Render().LoadSprite("art/" + art);
  r->pixels_per_unit = 1 / kWorldPerPixel;
  r->sorting_order = order;
  return r;
}

void AddTouchArea(eng::SpriteRenderer& picture, float grow) {
  auto* zone = picture.Object().Add<eng::TouchZone>();
  // Size and order are read once, so call this after both are final. A grow of 10 turns 200 x 100
  // into 220 x 120.
  zone->size = picture.sprite.size + eng::Vec2{2 * grow, 2 * grow};
  zone->sorting_order = picture.sorting_order;
}

}  // namespace content
