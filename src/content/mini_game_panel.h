// The house's mini-game panel (the launcher) and its advertisement, filled into the menu hub.
#pragma once

#include "engine/engine.h"

class UIManager;

namespace content {

void BuildMiniGamePanel(eng::Engine& e, UIManager& hub);

}  // namespace content
