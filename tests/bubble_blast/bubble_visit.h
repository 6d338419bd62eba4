// Bubble Blast reached from the house the way a player reaches it, for the tests that drive a visit.
#pragma once

#include "content/scene_fixture.h"
#include "minigames/bubble_blast/bubble_blast_manager.h"

namespace bubble_test {

class BubbleVisit : public scene_test::SceneTest {
 public:  // for the cases' tables
  BubbleBlastManager& Game() { return *BubbleBlastManager::instance; }

 protected:
  // The house started, the toy box opened and the game's tile tapped: the game's start screen shows.
  void OpenFromTheToyBox() {
    StartHouse();
    Tap("ToyBox");
    StepSeconds(1.5);
    Tap("BubbleBlastTile");
    StepSeconds(1.5);
  }
};

}  // namespace bubble_test
