// The step tutorial of a first run: it hides the main controls, empties one need at a time, shows a hint
// that points at the control leading to the cure and reveals that control, and ends after the pet has
// been put to bed (or when the player skips it). It lives on the object that
// ValueManager::CreateTutorial spawns; the house calls GoTo at the steps it reaches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "services/house_ports.h"

namespace eng {
class CanvasGroup;
}

class TutorialManager : public eng::Component, public TutorialPort {
 public:
  static eng::Ref<TutorialManager> instance;
  static int32_t TuTCount;  // the last step reached (not counting -1 and 11)

  // --- editor fields ----------------------------------------------------------------------------
  std::vector<eng::ObjectRef> ListOfTuts;  // one hint object per step 0..10; an empty ref: no hint
  eng::ObjectRef Lights;                   // the hints' lights, in a canvas of their own under the HUD
  // The HUD's parts a step reveals, by meter: the room buttons of rooms 0..3.
  std::vector<eng::Ref<eng::CanvasGroup>> HUD;
  // The HUD's other parts (settings, level badge): hidden for the whole tutorial, shown at its end.
  std::vector<eng::Ref<eng::CanvasGroup>> OtherHUD;

  // Stops the tutorial's routines and goes to step i. Class-wide: nothing without an instance.
  static void GoTo(int i);
  void GoToStep(int i) override { GoTo(i); }
  void SetRules(int i);
  void SkipTut();
  // The control the shown hint points at (the one to tap or drag), or none between steps.
  static eng::GameObject* Target();
  // The name of the touch zone that control is dragged to, or "" when it is tapped.
  static std::string DropOn();

  void OnCreate() override;
  void OnActivate() override;
  std::span<const eng::MessageEntry> Messages() const override;

 private:
  eng::Routine WaitGoTo(int i);
  eng::Routine SetRuless(int i);
  eng::Routine SleepThenEnd();
  void HideHints();
  void CloseOpenScene();
  class TutorialHint* ShownHint() const;
  static void ShowPart(eng::CanvasGroup* part, bool shown, bool interactable);

  int shown_ = -1;  // the step whose hint shows
  bool ended_ = false;
};
