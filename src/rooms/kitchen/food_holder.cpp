/*
 * Fills one plate of the food row and makes it grow into view. SetIt passes the picture, points
 * and index to the plate's DragFood and shrinks the plate to nothing; OnFrame then grows it to
 * full size, or switches it off when its place is beyond the shown ones.
 */
#include "rooms/kitchen/food_holder.h"

#include <algorithm>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "rooms/kitchen/drag_food.h"
#include "rooms/kitchen/toward.h"

namespace {

constexpr int kShownPlates = 3;
// Growth speed of a plate at a place: 15 / (place + 1) in whole numbers, kept within 6..12 per second.
float GrowSpeed(int place) {
  // Place 0 gives 15, cut to 12; place 1 gives 7; place 2 gives 5, raised to 6.
  return static_cast<float>(std::clamp(15 / (place + 1), 6, 12));
}

}  // namespace

void FoodHolder::SetIt(eng::Sprite Sprt, int Which, int Count, int HowMuchAdd) {
  WhichOne = Which;
  if (Object().ChildCount() > 0)
    if (auto* label = Object().Child(0)->Get<eng::Text>()) label->text = std::to_string(Count);
  if (eng::GameObject* food = FoodObject()) {
    if (auto* picture = food->Get<eng::SpriteRenderer>()) picture->sprite = Sprt;
    if (auto* drag = food->Get<DragFood>()) {
      drag->HowMuchAd = HowMuchAdd;
      drag->WhichOne = Which;
    }
  }
  NameFood();
  Object().SetLocalScale(0);
}

void FoodHolder::OnActivate() {
  Object().SetLocalScale(0);
}

void FoodHolder::OnFrame() {
  int place = Object().SiblingIndex();
  if (place >= kShownPlates) {
    Object().SetActive(false);
    return;
  }
  // Repeated every frame because the name carries the sibling index, which changes as the row
  // shifts.
  NameFood();
  float step = GrowSpeed(place) * static_cast<float>(GetEngine().Time().delta);
  Object().SetLocalScale(game::MoveToward(Object().LocalScale(), eng::Vec3::One(), step));
}

void FoodHolder::NameFood() {
  if (eng::GameObject* food = FoodObject())
    food->SetName("FoodPlate" + std::to_string(Object().SiblingIndex()));
}

eng::GameObject* FoodHolder::FoodObject() const {
  // Child 0 is the count label and child 1 the group, whose own child 0 is the shadow DragFood
  // looks up and child 1 the food.
  if (Object().ChildCount() < 2) return nullptr;
  eng::GameObject* group = Object().Child(1);
  return group->ChildCount() > 1 ? group->Child(1) : nullptr;
}
