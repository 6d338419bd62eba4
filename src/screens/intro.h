// The first launch's intro scene: the pet comes out of a box.
#pragma once

#include "engine/engine.h"

namespace eng {
class Animator;
}

class IntroManager : public eng::Component {
 public:
  void OnFirstFrame() override;

 private:
  eng::Routine Begin();
};

// The box: a tap (once) makes the pet jump out.
class IntroClickBox : public eng::Component {
 public:
  bool clicked = false;
  eng::Ref<eng::Animator> BoxAnim;  // the box's animation
  bool ReceivesTouches() const override { return true; }
  void OnRelease(const eng::Touch& touch) override;

 private:
  eng::Routine OpenBox();
};

// Called by the intro's own animation when the box has landed.
class IntroInvent : public eng::Component {
 public:
  eng::Ref<eng::Animator> AnimBox;
  void EnableBoxMain();
  std::span<const eng::MessageEntry> Messages() const override;
};
