// The camera of Flip the Frog: rises towards the frog whenever it climbs, never comes down.
#pragma once

#include "engine/engine.h"

class CameraFollow : public eng::Component {
 public:
  static eng::Ref<CameraFollow> Instance;
  static constexpr float kFollow = 5;  // share of the way per second (times the scaled frame time)
  static constexpr float kDepth = -150;

  eng::ObjectRef Player;  // the frog
  eng::Vec3 startCamPos;

  void StartPosCamera();
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  float CurrentPos = 0;  // the frog's local y a frame ago
};
