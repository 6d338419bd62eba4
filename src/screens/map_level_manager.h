// The level map, a scene on top of the house: a column of level stops, every level reached marked,
// the current one highlighted and scrolled into view.
#pragma once

#include <vector>

#include "engine/engine.h"

class MapLevelManager : public eng::Component {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  // One stop per level, level 1 first: child 0 the current-level mark, child 1 the reached mark,
  // child 2 the level number's text.
  std::vector<eng::ObjectRef> ListOfLevels;
  eng::ObjectRef Case;  // the scrolling content that holds the stops

  // Bound to the close button.
  void Close();
  // Editor set-up: names the stops "1", "2", … , writes their numbers and hides both marks.
  void SetIt();

  void OnFirstFrame() override;
};
