// The toothbrush's own look while it works (on the objects named "toothbrush" and "teethcleaner", in
// any letter case): the pet squeezes its eyes, the brush head wiggles as it follows the finger (its
// state machine `Brush`: "EnterAnim", a blend on "VelXx" and "VelYy", and "BackAnim"), and the foam
// shows. On any other object only the pet's look follows the finger.
#pragma once

#include <vector>

#include "engine/engine.h"

namespace eng {
class Animator;
class Camera;
}  // namespace eng

class BrushDrag : public eng::Component {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  eng::Ref<eng::Camera> cam;              // the scene's camera; empty: the main camera
  std::vector<eng::ObjectRef> Particlex;  // effects; the first is the one shown
  eng::Ref<eng::Animator> Brush;          // the tool's own state machine
  eng::Vec3 screenSpace;                  // a screen point (pixels, depth): its depth brings the finger
                                          // into the world

  // --- run time ---------------------------------------------------------------------------------
  eng::Ref<eng::Animator> animChar;  // the pet's state machine, taken at the first frame
  bool click = false;                // held
  eng::Vec3 offset;                  // world, from the finger to the tool at the press

  void StartPart();               // the first effect shows
  void DisableEnablePart(int i);  // 1 shows the first effect, 0 hides it

  bool ReceivesTouches() const override { return true; }
  void OnFirstFrame() override;
  void OnPress(const eng::Touch& touch) override;
  void OnDrag(const eng::Touch& touch) override;
  void OnRelease(const eng::Touch& touch) override;
  void OnFrame() override;
  std::span<const eng::MessageEntry> Messages() const override;

 private:
  bool IsBrushTool() const;
  bool IsCleaner() const;
  eng::Vec3 FingerInWorld() const;
};
