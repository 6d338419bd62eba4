// The menu hub's panels, filled into the hub: settings, daily reward, rating, exit, and the sleep potion
// offer on the HUD (`hud`). The exit panel shows the app the room controller promotes.
#pragma once

#include "engine/engine.h"

class UIManager;
class RoomManager;

namespace content::house {

void BuildMenus(eng::Engine& e, UIManager& hub, RoomManager& rooms, eng::GameObject* hud);

}  // namespace content::house
