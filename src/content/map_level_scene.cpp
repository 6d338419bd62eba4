// The level map: a winding path of thirty level stops in a panel over the house, scrolled to the current
// level by MapLevelManager.
#include <cmath>
#include <string>

#include "content/scenes.h"
#include "content/widgets.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_rect.h"
#include "screens/map_level_manager.h"
#include "state/level_manager.h"

namespace content {
namespace {

constexpr int kMapOrder = 40;           // above the house's panels, below its fade
constexpr int kStops = 30;              // the highest level
constexpr float kSpacing = 150;         // canvas units between two stops (the manager scrolls by this)
constexpr float kColumnBottom = -2060;  // where stop 1 stands in the column
constexpr eng::Vec2 kWindow{820, 930};  // the visible part of the column inside the panel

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
  for (int i = 0; i < kStops; ++i) {
    eng::Vec2 at{StopX(i), kColumnBottom + kSpacing * i};
    if (i + 1 < kStops) {
      // A dotted path to the next stop.
      eng::Vec2 next{StopX(i + 1), at.y + kSpacing};
      for (int d = 1; d < 4; ++d)
        Rectangle(e, "Path", column, at + (next - at) * (d / 4.0f), {14, 14}, eng::Color::Hex(0xF6E3B4));
    }
    eng::GameObject* stop = Group(e, "Stop", column, at);
    Picture(e, "CurrentMark", stop, "ui/meter_light.svg", {0, 0}, 1.1f);  // child 0
    Picture(e, "ReachedMark", stop, "ui/check.svg", {52, -42}, 0.55f);    // child 1
    eng::GameObject* badge = Group(e, "Number", stop);                    // child 2
    Picture(e, "Badge", badge, "ui/level_badge.svg", {0, 0}, 0.8f);
    Label(e, "NumberLabel", badge, "", {0, -6}, {90, 56}, {.font_size = 44, .color = kInk, .outline = 0});
    manager->ListOfLevels.push_back(stop);
  }
  manager->SetIt();

  LabelButton(e, "MapClose", panel, "ui/button_pill_green.svg", {0, -520}, "Close",
              [m = eng::Ref<MapLevelManager>(manager)] {
                if (MapLevelManager* map = m.get()) map->Close();
              });
}

}  // namespace content
