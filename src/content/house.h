// The parts of the house scene "Main", built by separate builders and wired together by BuildMain.
#pragma once

#include <array>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/room.h"

class RoomManager;
class ValueManager;
class PrefsSave;
class LevelManager;
class BedroomControl;
class CharacterControll;

namespace content::house {

inline constexpr int kRoomCount = 5;
inline constexpr int kMeterCount = 4;

// The house's controllers, made first so the controls can call them.
struct Controllers {
  RoomManager* rooms = nullptr;
  ValueManager* meters = nullptr;
  PrefsSave* wallet = nullptr;
  LevelManager* level = nullptr;
};

// One need meter's widgets, for its RoomValue.
struct MeterWidgets {
  eng::Image* bar = nullptr;
  eng::Text* label = nullptr;
  eng::GameObject* light = nullptr;
  eng::GameObject* icon = nullptr;  // where a gain rises from
};

struct Hud {
  eng::GameObject* hud = nullptr;      // RoomManager::HUD
  eng::GameObject* top_bar = nullptr;  // RoomManager::CaseUp
  eng::GameObject* counters = nullptr;
  eng::Text *coins = nullptr, *diamonds = nullptr, *stars = nullptr;
  std::array<MeterWidgets, kMeterCount> meters;
  eng::Text* task_count = nullptr;  // on the to-do button's badge
  eng::Text* level_number = nullptr;
  eng::Image* level_bar = nullptr;
  std::array<eng::Button*, kRoomCount> room_buttons{};  // the wardrobe has none: it opens from the bedroom
};

// The top bar, the meters, the level display and the room buttons.
Hud BuildHud(eng::Engine& e, const Controllers& c);

// The five rooms: sets with their art, tappable objects and creation points; overlays with their
// action buttons, arrange overlays, highlights and hints; the bedroom's controls and the night overlay
// (filled into the meters). The wardrobe dresses `pet` at its attach points.
std::vector<Room> BuildRooms(eng::Engine& e, const Controllers& c, eng::GameObject& pet);

// The arrange mode's item browser, filled into the room controller.
void BuildItemBrowser(eng::Engine& e, RoomManager& rooms);

// The level-up panel and the reward card and sparkle templates, filled into the level controller.
eng::Text* BuildLevelUp(eng::Engine& e, LevelManager& level);

// The step tutorial's object, for ValueManager's Tutorial template.
eng::Template StepTutorial();

// The tutorial video panel with its VideoControl.
void BuildVideoPanel(eng::Engine& e);

// The black overlay of room and scene changes, with its BlackControl.
void BuildFade(eng::Engine& e);

// The prize wheel's panel and its controller.
void BuildPrizeWheel(eng::Engine& e);

}  // namespace content::house
