// The birthday scene of a level-up: two piñatas to hit, then the pet's birthday sequence.
#pragma once

#include <string>

#include "engine/engine.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

class BirthdayManager : public eng::Component {
 public:
  void OnActivate() override;
};

class BirthdayClick : public eng::Component {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  eng::Ref<eng::Animator> Other;     // the other piñata's animation
  std::string IsRight;               // "R" for the right piñata, "L" for the left
  eng::ObjectRef Finger;             // hint pointer
  eng::Ref<eng::AudioSource> Sound;  // the piñata's own sound

  // --- run time ---------------------------------------------------------------------------------
  int32_t HowMuch = 1;           // hits so far plus 1
  eng::Ref<eng::Animator> Anim;  // the parent's animation
  float Timmer = 0;

  void PunchAll();
  bool ReceivesTouches() const override { return true; }
  void OnActivate() override;
  void OnRelease(const eng::Touch& touch) override;
  void OnFrame() override;

 private:
  void PlaySound();
};

// The seasonal decoration: every fifth tap pays a coin.
class ClickHalloween : public eng::Component {
 public:
  int32_t HowMuchClick = 0;
  eng::Ref<eng::Animator> Anim;
  bool ReceivesTouches() const override { return true; }
  void OnActivate() override { HowMuchClick = 0; }
  void OnRelease(const eng::Touch& touch) override;
};
