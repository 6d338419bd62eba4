// The toilet ("Toilet", on top of the house): the pet sits behind a folding screen that the player can
// slide aside; the bathroom meter rises every frame, and at its target (60; 40 in the first run) the
// scene closes by itself. The pet comes back dirty, ready for the soap.
#pragma once

#include "engine/engine.h"
#include "services/shared_flags.h"

namespace eng {
class Camera;
}

class DragDoor;

// The class-wide IsSecondState comes from ToiletFlags.
class Toilet : public eng::Component, public ToiletFlags {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  eng::Ref<eng::Camera> cam;  // the scene's camera, handed to the screen; empty: the main camera

  // --- run time ---------------------------------------------------------------------------------
  eng::Ref<::DragDoor> DragDoor;  // the screen's (the object "Paravannn"), found at the first frame
  int32_t randomvalue = 0;        // 0..99, drawn at the first frame
  bool IsCalledUnload = false;    // the scene is already closing

  void Unload();

  void OnFirstFrame() override;
  void OnFrame() override;
  std::span<const eng::MessageEntry> Messages() const override;

 private:
  void FindScreen();
};

// The folding screen (the object "Paravannn"): slides sideways under the finger, between MinPos and
// MaxPos, while the pet is on the toilet.
class DragDoor : public eng::Component {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  eng::Ref<eng::Camera> Cam;  // the toilet's camera; empty: the main camera
  float MinPos = 4.38f;       // world x the screen slides from; default 4.38
  float MaxPos = 7.07f;       // world x it slides to; default 7.07

  // --- run time ---------------------------------------------------------------------------------
  bool Drag = false;
  eng::Vec3 StartPos;     // world, taken at the first frame
  eng::Vec3 screenPoint;  // the screen on the screen at the press (pixels, depth)
  eng::Vec3 offset;       // world, from the finger to the screen at the press

  void GoToStartPos();

  bool ReceivesTouches() const override { return true; }
  void OnFirstFrame() override;
  void OnPress(const eng::Touch& touch) override;
  void OnRelease(const eng::Touch& touch) override;
  void OnFrame() override;
};
