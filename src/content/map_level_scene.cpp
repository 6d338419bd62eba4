// The level map: a path of thirty level stops winding up a meadow in a panel over the house, scrolled to
// the current level by MapLevelManager: reached levels lit, the current one glowing, the others locked.
#include <cmath>
#include <string>

#include "content/scenes.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_rect.h"
#include "screens/map_level_manager.h"
#include "state/level_manager.h"
#include "widgets/widgets.h"

namespace content {
namespace {

constexpr int kMapOrder = 40;           // above the house's panels, below its fade
constexpr int kStops = 30;              // the highest level
constexpr float kSpacing = 150;         // canvas units between two stops (the manager scrolls by this)
constexpr float kColumnBottom = -2060;  // where stop 1 stands in the column
constexpr eng::Vec2 kWindow{820, 930};  // the visible part of the column inside the panel
constexpr float kSceneryHeight = 1500;  // map_scenery.svg, tiled up the column
constexpr int kSceneryTiles = 4;

// The path winds left and right as it climbs.
float StopX(int i) {
  return 190 * std::sin(i * 0.9f);
}

}  // namespace

void BuildMapLevel(eng::Engine& e) {
  eng::GameObject* canvas = Canvas(e, "MapLevelCanvas", kMapOrder);
  auto* manager = canvas->Add<MapLevelManager>();
  eng::GameObject* panel = Dialog(e, "MapPanel", canvas, "ui/panel.svg", {0, 0}, "Levels", 520);

  // The window the column scrolls behind: only what is inside it shows (and takes taps).
  eng::GameObject* window = Group(e, "MapWindow", panel, {0, -70});
  window->Add<eng::UIRect>()->size = kWindow;
  window->Add<eng::RectMask>();
  Rectangle(e, "MapGround", window, {0, 0}, kWindow, eng::Color::Hex(0xCDEBC4));

  eng::GameObject* column = Group(e, "MapColumn", window);
  manager->Case = column;
  // The meadow climbs with the path: tiles of scenery from below stop 1 to above stop 30.
  for (int t = 0; t < kSceneryTiles; ++t)
    Picture(e, "Scenery", column, "ui/map_scenery.svg",
            {0, kColumnBottom - 500 + kSceneryHeight * (t + 0.5f)});
  for (int i = 0; i < kStops; ++i) {
    eng::Vec2 at{StopX(i), kColumnBottom + kSpacing * i};
    if (i + 1 < kStops) {
      // Stepping stones to the next stop.
      eng::Vec2 next{StopX(i + 1), at.y + kSpacing};
      for (int d = 1; d < 3; ++d)
        Picture(e, "Path", column, "ui/sparkle_small.svg", at + (next - at) * (d / 3.0f), 0.7f)->color =
            eng::Color::Hex(0xFFF3C4);
    }
    // A grey stone with a padlock, covered by the lit badge once the level is reached.
    Picture(e, "Locked", column, "ui/map_stop.svg", at, 0.8f);
    eng::GameObject* stop = Group(e, "Stop", column, at);
    eng::GameObject* current = Group(e, "CurrentMark", stop);  // child 0
    Picture(e, "Glow", current, "ui/meter_light.svg", {0, 0}, 1.3f);
    Picture(e, "Badge", current, "ui/level_badge.svg", {0, 0}, 1.0f);
    Picture(e, "ReachedMark", stop, "ui/level_badge.svg", {0, 0}, 0.8f);  // child 1
    eng::GameObject* number = Group(e, "Number", stop);                   // child 2
    Label(e, "NumberLabel", number, "", {0, -6}, {90, 56}, {.font_size = 44, .color = kInk, .outline = 0});
    manager->ListOfLevels.push_back(stop);
  }
  manager->SetIt();

  LabelButton(e, "MapClose", panel, "ui/button_pill_green.svg", {0, -520}, "Close",
              [m = eng::Ref<MapLevelManager>(manager)] {
                if (MapLevelManager* map = m.get()) map->Close();
              });
}

}  // namespace content
