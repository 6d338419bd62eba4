// The cleaning tools of the teeth scene, and the food bits they suck up.
//
// TeethDrag, on each tool: pressed, it flies to the finger (its own state machine: "EnterAnim", a blend
// on the floats "VelXx" and "VelYy", and "BackAnim") and the pet's head follows it. The vacuum
// (IsVacum) sucks up the food bits its trigger meets; released once the last one is gone, it pays the
// food-bit reward. The brush scrubs: 3 s of one drag fade the stain out, and its reward follows.
#pragma once

#include <vector>

#include "engine/engine.h"

class TeethDrag : public eng::Component {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  bool IsVacum = false;    // the vacuum (else the brush); default false
  eng::ObjectRef Part;     // the tool's effect, shown while it works
  eng::ObjectRef Trigger;  // the tool's working trigger (carries TeethTrigger), on while it works

  // --- run time ---------------------------------------------------------------------------------
  bool Dragged = false;     // being dragged
  bool IsClick = false;     // was dragged; the pet's look layer is still fading out
  float currentWeight = 0;  // the pet's layer 1 weight as this tool drives it
  bool Collection = false;  // the brush has done its work in this drag
  float Timmer = 0;         // seconds of brushing in this drag

  bool ReceivesTouches() const override { return true; }
  void OnFirstFrame() override;
  void OnPress(const eng::Touch& touch) override;
  void OnDrag(const eng::Touch& touch) override;
  void OnRelease(const eng::Touch& touch) override;
  void OnFrame() override;

 private:
  eng::Routine ShowWorkingParts();
  void ShowWorking(bool shown);
  void WhileDragged(float dt);
  void Scrub(float dt);
  void FadeLook(float dt);
};

// The trigger at a tool's working end: the vacuum's sucks up the food bits (tagged "Finish") it meets.
class TeethTrigger : public eng::Component {
 public:
  bool IsVacum = false;  // this is the vacuum's; default false

  void OnContact(const eng::ContactEvent& contact) override;
};

// One of the pet's food bits as the teeth scene's physics sees it: a trigger tagged "Finish" that keeps
// to the pet's leaf (CharacterControll::Leafs) and senses only while the leaf shows.
class FoodBit : public eng::Component {
 public:
  eng::ObjectRef Leaf;  // the pet's leaf it stands for

  void SuckUp();  // the leaf hides
  void OnFrame() override;
};

// Makes a FoodBit for every leaf of the pet's teeth at the scene's first frame.
class FoodBits : public eng::Component {
 public:
  float radius = 0.05f;  // world units of each bit's trigger; default 0.05

  void OnFirstFrame() override;
};
