// One room of the house, as the scene sets it up.
#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/button.h"

class ChangeItemsScriptable;

// Where a class's item is made: one or more places.
struct TransformToCreate {
  std::vector<eng::ObjectRef> CreatePoint;
};

// One hint group of a room: objects shown together.
struct Tutoriall {
  std::vector<eng::ObjectRef> Tutorials;
  void DisableAll();
};

struct Room {
  eng::ObjectRef Roomm;                           // the room's set
  eng::ObjectRef RoomCaseCanvas;                  // its screen overlay (the living room's has a fade group)
  std::vector<eng::ObjectRef> CanvasRoom;         // 0: the room's buttons (first child hidden while asleep)
  std::vector<eng::ObjectRef> ArrangCanvas;       // 0: the arrange-mode overlay
  std::shared_ptr<ChangeItemsScriptable> Assets;  // the catalog; may be empty
  std::vector<TransformToCreate> CreatePoint;     // per item class
  std::vector<eng::Ref<eng::Button>> Buttons;     // the arrange mode's class buttons
  eng::Ref<eng::Button> RoomButton;               // the navigation button to this room
  eng::ObjectRef GiftObj;                         // shown when a rewarded video is ready; may be empty
  std::vector<eng::ObjectRef> Lights;             // highlights pointing to a need
  std::vector<eng::ObjectRef> FingerLight;        // finger hints paired with Lights
  std::vector<Tutoriall> Tutorials;               // the room's hint groups
};

namespace game {
// Shows or hides entry n of a list of objects, when the list has one.
void SetEntryActive(const std::vector<eng::ObjectRef>& list, size_t n, bool shown);
}  // namespace game
