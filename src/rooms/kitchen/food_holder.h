// One plate of the kitchen's row with a food in stock. Its layout, which the code relies on:
//   child 0: the count label (a Text)
//   child 1: the plate group; its child 0 the shadow (a SpriteRenderer), its child 1 the draggable food
//            (a SpriteRenderer with DragFood and a touch zone)
// A plate beyond the third of the row hides itself; a shown one grows in, the first fastest.
#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"

class FoodHolder : public eng::Component {
 public:
  int WhichOne = 0;  // catalogue index shown; default 0

  // Fills a new plate: count, picture, and the food's meter points and index; the plate then grows in.
  void SetIt(eng::Sprite Sprt, int Which, int Count, int HowMuchAdd);

  void OnActivate() override;
  void OnFrame() override;

 private:
  // The food is named after its place in the row ("FoodPlate1"), so a finger or a script can find it.
  void NameFood();
  eng::GameObject* FoodObject() const;  // nullptr when the layout is missing
};
