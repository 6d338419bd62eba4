// The fish's touches: coral ("Finish") ends the run, a star ("Respawn") is taken and scores.
#pragma once

#include "engine/engine.h"

class UnderTheSeaCharacter : public eng::Component {
 public:
  float Reach = 110;  // canvas units along the track within which a part in the fish's lane touches it

  void OnFrame() override;
};
