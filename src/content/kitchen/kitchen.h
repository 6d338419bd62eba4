// The kitchen's food, as the house scene holds it: the row of plates on the counter (the counter's art,
// art/rooms/kitchen_plates.svg, is the room's own), the row's arrows, the free-food plate and the shop.
//
//   kitchen_set     the kitchen's set (Room::Roomm, services/room_frame.h): the plate row "FoodRow", which
//                   carries the FoodManager, with its places on the plates at x 270, 540, 810, y 1600 of
//                   the frame. Its children: "WW" (the free-food plate, with the tap zone "FreeFoodPlate"),
//                   then the food plates (their foods named "FoodPlate" + place: "FoodPlate1") and empty
//                   plates.
//   kitchen_canvas  the kitchen's screen overlay: the arrows "FoodArrowLeft" and "FoodArrowRight", left and
//                   right above the counter's ends (shown with three kinds of food or more).
//   overlay_canvas  a canvas over the house's controls: the shop "SupermarketPanel" (hidden), a shelf of
//                   pages of nine items "ShopItem0".. with their prices, the page arrows "ShopArrowLeft",
//                   "ShopArrowRight" and the close button "ShopClose".
//
// Each food carries a trigger collider: the scene needs a PhysicsWorld3D, and the pet's mouth points
// (Head/EatColl, Head/EatColl2, content/pet/pet.h) trigger colliders, for the food to reach the mouth.
#pragma once

#include "engine/engine.h"

class FoodManager;

namespace content {

FoodManager* BuildKitchen(eng::GameObject& kitchen_set, eng::GameObject& kitchen_canvas,
                          eng::GameObject& overlay_canvas);

}  // namespace content
