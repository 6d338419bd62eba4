// The tutorial video panel (its playing comes with the video's own work; the intro's end opens it).
#pragma once

#include <string>

#include "engine/engine.h"

class VideoControl : public eng::Component {
 public:
  static eng::Ref<VideoControl> instance;
  std::string Default;  // the clip to play
  bool Looping = false;

  // 1 opens and plays, 0 closes. Returns false when the video cannot be opened.
  bool EDPanel(int i);
  void OnCreate() override;
};
