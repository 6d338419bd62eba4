// One bubble of Bubble Blast: a 2D body with a circle collider, tagged "Finish". A set-off destroyer
// pops every bubble it touches until it goes, 0.15 s later.
#pragma once

#include <cstdint>

#include "engine/engine.h"

class BubbleControl : public eng::Component {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  int32_t What = 0;              // colour 0 to 4; also picks the pop effect
  bool IsDestoyer = false;       // pops what it touches once set off
  bool IsColorSelector = false;  // pops every bubble of a colour drawn at random

  // --- run time ---------------------------------------------------------------------------------
  bool Collected = false;  // in the chain being drawn
  int32_t HaveNumb = 0;    // steps it gives back when it pops; 0 for none, 1 to 9

  bool IsSpecial() const { return IsDestoyer || IsColorSelector; }
  // Gone from play (popped, or set off): it pops, gives and costs nothing more.
  bool Popped() const { return popped_; }

  // A destroyer is tapped: it goes off, costing a step.
  void DestoyerCollection();

  void OnContact(const eng::ContactEvent& e) override;

 private:
  friend class BubbleBlastManager;
  bool CanDestroy = false;  // a destroyer that has been set off
  bool popped_ = false;
};
