// Small components of the scenes' layout that a scene editor's own widgets would do.
#pragma once

#include <string>

#include "engine/engine.h"

namespace eng {
class Button;
}

namespace content {

// Lays its children out in a centred row, `spacing` canvas units apart, and names each child's first
// child `prefix` + its place ("RewardCard0"): the level-up panel's cards.
class CardRow : public eng::Component {
 public:
  float spacing = 300;  // canvas units between the centres of two cards; default 300
  std::string prefix;   // name of each card's button, before its place; default ""

  void OnAfterFrame() override;
};

// Stacks the shown children downwards, `spacing` apart and centred on the object (hidden ones take no
// place): the to-do panel's entries.
class TaskColumn : public eng::Component {
 public:
  float spacing = 150;  // canvas units between the centres of two entries; default 150

  void OnAfterFrame() override;
};

// Shows `ring` while `button` cannot be pressed: the room buttons' ring around the current room's one.
class SelectedRing : public eng::Component {
 public:
  eng::Ref<eng::Button> button;
  eng::ObjectRef ring;

  void OnAfterFrame() override;
};

}  // namespace content
