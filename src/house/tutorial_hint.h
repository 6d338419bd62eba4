// One step's hint: a short line of text, a finger pointing at the control and a light around it. The
// control is found by name while the hint shows (it may be a widget, a room object or an item made at
// run time) and the finger and light follow it. Of several choices the first whose control is on
// screen is shown, with its own text (the step after the toilet or the bath opened).
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

class TutorialHint : public eng::Component {
 public:
  struct Choice {
    std::string Target;   // name of the control: the first active object of that name
    eng::ObjectRef Text;  // its line of text, shown while it is the choice
    std::string DropOn;   // for a control that is dragged: the name of where it goes; "" for a tap
  };

  // --- editor fields ----------------------------------------------------------------------------
  std::vector<Choice> Choices;
  eng::ObjectRef Finger;   // the finger, pointing up at its origin at rest; turned to point down
  eng::ObjectRef Light;    // the glow around the control (in a canvas under the controls)
  eng::ObjectRef Control;  // the hint's own control over the target (step 0), marked instead of it
  // Shown with the hint: what holds a control that the house keeps hidden in the first run (the
  // bedroom's own controls, with the light switch).
  std::vector<eng::ObjectRef> Reveal;

  // The control a player should use now: the hint's own one, else the chosen target; none when no
  // choice is on screen.
  eng::GameObject* Marked();
  // The name of the touch zone the marked control is dragged to, or "" for a tap.
  std::string DropOn();

  void OnActivate() override;
  void OnDeactivate() override;  // the light is not below the hint: it goes out with it
  void OnAfterFrame() override;

 private:
  const Choice* Choose(eng::GameObject** target);  // shows the chosen choice's text
};
