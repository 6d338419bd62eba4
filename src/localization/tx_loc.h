// Shows the current language's text in the label on the same object.
#pragma once

#include <string>

#include "engine/engine.h"

namespace eng {
class Text;
}

class tx_LOC : public eng::Component {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  std::string STRING;  // the key; empty: the label's own text at its first activation becomes the key

  // A key chosen by the code (a task's line): shown at once and at every later activation.
  void SetKey(const std::string& key);
  // Writes the current language's text for the key into the label.
  void Relabel();

  void OnActivate() override;
};
