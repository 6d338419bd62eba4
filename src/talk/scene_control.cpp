#include "talk/scene_control.h"

#include "engine/statics.h"

bool SceneControl::isRec = false;
bool SceneControl::MicOn = false;

namespace {
eng::StaticReset reset{[] {
  SceneControl::isRec = false;
  SceneControl::MicOn = false;
}};
}

// Talking is not built yet: there is never a recording to start or stop.
void SceneControl::ClickButtonStart() {}
void SceneControl::ClickButtonStop() {
  isRec = false;
}
