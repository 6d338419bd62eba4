// The bar of soap (an object named "Soap", made from the soap template in use): dragged over the pet it
// raises foam; let go, it glides back to its dish and can be picked up again once there. A press on a
// dirty pet's soap cleans the pet (+40 on the bathroom meter).
#pragma once

#include <vector>

#include "engine/engine.h"

namespace eng {
class Animator;
class AudioSource;
class Camera;
class SpriteRenderer;
}  // namespace eng

class DragSoap : public eng::Component {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  eng::Ref<eng::Camera> Cam;                          // the bath's camera; empty: the main camera
  eng::Ref<eng::SpriteRenderer> Shadow;               // the soap's shadow
  eng::ObjectRef LookAtObject;                        // the point the soap turns toward while dragged
  eng::ObjectRef RotationSave;                        // an object turned toward LookAtObject
  std::vector<eng::Ref<eng::AudioSource>> AudioSrcs;  // play the bubble sound
  eng::Ref<eng::Animator> Anim;                       // the soap's own states "None" and "Play"

  // --- run time ---------------------------------------------------------------------------------
  bool IsDraged = false;
  bool CanDrag = true;    // resting at its start
  eng::Vec3 StartPos;     // local, taken at the first frame
  eng::Vec3 screenPoint;  // the soap on the screen at the press (pixels, depth)
  eng::Vec3 offset;       // world, from the finger to the soap at the press

  // A bubble the soap touches calls it: the first idle source plays at a random pitch and delay.
  void PlayBubble();

  bool ReceivesTouches() const override { return true; }
  void OnFirstFrame() override;
  void OnPress(const eng::Touch& touch) override;
  void OnRelease(const eng::Touch& touch) override;
  void OnFrame() override;

 private:
  bool Held() const;  // dragged, draggable, and nothing holds the bath back
  void FollowFinger(float dt);
  void GoHome(float dt);
  void PlayState(const char* state);
};
