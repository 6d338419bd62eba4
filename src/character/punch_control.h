// The pet's touch zones: head taps that end in a fall, leg taps, belly taps and strokes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/engine.h"

class CharacterControll;

class PunchControl : public eng::Component {
 public:
  // --- class-wide -------------------------------------------------------------------------------
  static bool IsFalled;  // lying after a fall: no zone reacts until the get-up clip
  // The touch gate: 0 every zone; 1 head and legs (legs first reaction only); 2 head only; 3 none;
  // 4 head only; 5 or more none.
  static int32_t AllColliders;

  // --- editor fields ----------------------------------------------------------------------------
  std::string What;  // "Head", "LegL", "LegR" or "Stomach"

  // --- run time ---------------------------------------------------------------------------------
  float Timee = 0;  // seconds the finger has been stroking
  int32_t CounterLegR = 0;
  int32_t CounterLegL = 0;
  int32_t CounterHead = 0;  // head taps in a row
  int32_t CounterFall = 0;  // which fall comes next: 0, 1, 2
  float timmerhead = 0;     // seconds before a pending fall
  bool CanFall = false;

  void Fall();
  bool ReceivesTouches() const override { return true; }
  void OnRelease(const eng::Touch& touch) override;
  void OnDrag(const eng::Touch& touch) override;
  void OnFrame() override;

 private:
  void OnHeadTap(CharacterControll* pet);
  void OnLegTap(CharacterControll* pet);
  eng::Routine AddHappines();
  eng::Routine CallCudle();
};

// Any further zone: plays one named state of the pet on release.
class PunchOther : public eng::Component {
 public:
  std::string What;  // a state of the pet
  bool ReceivesTouches() const override { return true; }
  void OnRelease(const eng::Touch& touch) override;
};
