// What the house and the pet ask of the bathroom scenes (bath, shower, teeth, toilet); each answers
// as nothing-to-do while its scene is not open.
#pragma once

#include "engine/engine.h"

class Bathroom {
 public:
  static bool CheckBubbles();  // bubbles still on the pet
  static void EnableWhat(int i);
  static void Unload(int i);
};

class DragShower {
 public:
  static void DeleteFrozen(int i);
};

class TeethManager {
 public:
  static void CreatePrefabPart();  // the teeth reward: 5 coins and its effect
  static void Unload();
};

class Toilet {
 public:
  static bool IsSecondState;
};
