// The step tutorial of a first run (its steps come with the tutorial's own work; the house calls
// GoTo and reads TuTCount).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine.h"

class TutorialManager : public eng::Component {
 public:
  static eng::Ref<TutorialManager> instance;
  static int32_t TuTCount;  // the last step reached (not counting -1 and 11)

  std::vector<eng::ObjectRef> ListOfTuts;  // one hint object per step

  // Stops the tutorial's routines and goes to step i. A class-wide call: nothing without an instance.
  static void GoTo(int i);
  void SetRules(int i);
  void SkipTut();
};
