// The house's controls over the rooms: the top bar with the three balances, the four need meters, the
// level display and the row of room buttons.
#include <string>

#include "content/house.h"
#include "content/scene_helpers.h"
#include "engine/ui/canvas_group.h"
#include "house/room_manager.h"
#include "screens/ui_manager.h"
#include "state/prefs_save.h"
#include "widgets/widgets.h"

namespace content::house {

namespace {

constexpr int kHudOrder = 10;
constexpr int kTopBarOrder = 20;
constexpr float kTopRowY = 860;
constexpr float kRoomSlotX0 = -420, kRoomSlotStep = 210;  // the bar's five buttons

constexpr const char* kRoomNames[kMeterCount] = {"Living", "Kitchen", "Bathroom", "Bedroom"};
constexpr const char* kNeedArt[kMeterCount] = {"ui/need_living.svg", "ui/need_kitchen.svg",
                                               "ui/need_bathroom.svg", "ui/need_bedroom.svg"};
constexpr const char* kRoomButtonArt[kMeterCount] = {"ui/room_living.svg", "ui/room_kitchen.svg",
                                                     "ui/room_bathroom.svg", "ui/room_bedroom.svg"};
constexpr const char* kRoomButtonNames[kMeterCount] = {"LivingRoomButton", "KitchenButton", "BathroomButton",
                                                       "BedroomButton"};

// A counter pill (counter_pill.svg at 0.8: its icon socket 80 left of the centre, the number space
// 110..270 of its 300 pixels) with the currency's icon. Returns the number's label.
eng::Text* Counter(eng::Engine& e, const std::string& name, eng::GameObject* parent, const std::string& icon,
                   float x) {
  constexpr float kScale = 0.8f;
  eng::GameObject* pill = &Picture(e, name, parent, "ui/counter_pill.svg", {x, kTopRowY}, kScale)->Object();
  Picture(e, name + "Icon", pill, icon, {-80, 0}, 0.7f);
  return Label(
      e, name + "Count", pill, "0", {32, 0}, {130, 70},
      {.font_size = 44, .color = kInk, .outline = 0, .align = eng::TextAlign::Center, .translated = false});
}

// A need meter: the current room's halo behind its icon, the bar below, the percentage on the bar.
MeterWidgets Meter(eng::Engine& e, eng::GameObject* parent, int m, float x) {
  MeterWidgets w;
  eng::GameObject* meter = Group(e, std::string(kRoomNames[m]) + "Meter", parent, {x, 715});
  w.light =
      &Picture(e, std::string(kRoomNames[m]) + "MeterLight", meter, "ui/meter_light.svg", {0, 12})->Object();
  w.light->SetActive(false);
  w.icon = &Picture(e, std::string(kRoomNames[m]) + "Need", meter, kNeedArt[m], {0, 12}, 0.9f)->Object();
  Picture(e, "BarTrack", meter, "ui/bar_back.svg", {0, -72});
  w.bar = Picture(e, "BarFill", meter, "ui/bar_fill.svg", {0, -72});
  w.bar->fill_method = eng::FillMethod::Horizontal;
  w.bar->fill_amount = 0.5f;
  w.label = Label(e, std::string(kRoomNames[m]) + "Percent", meter, "50%", {0, -72}, {180, 40},
                  {.font_size = 28, .outline = 3, .translated = false});
  return w;
}

}  // namespace

Hud BuildHud(eng::Engine& e, const Controllers& c) {
  Hud h;
  eng::Ref<RoomManager> rooms(c.rooms);
  eng::Ref<PrefsSave> wallet(c.wallet);

  // The top bar stays up in the arrange mode: prices are paid from it.
  h.top_bar = Canvas(e, "TopBar", kTopBarOrder);
  h.counters = Group(e, "HouseCounters", h.top_bar);
  h.coins = Counter(e, "CoinCounter", h.counters, "ui/coin.svg", -375);
  h.diamonds = Counter(e, "DiamondCounter", h.counters, "ui/diamond.svg", -115);
  h.stars = Counter(e, "StarCounter", h.counters, "ui/star.svg", 145);

  h.hud = Canvas(e, "HUD", kHudOrder);
  auto faded_group = [&](const std::string& name) {
    eng::GameObject* g = Group(e, name, h.hud);
    g->Add<eng::CanvasGroup>();
    return g;
  };

  eng::GameObject* settings = faded_group("Settings");
  PictureButton(
      e, "SettingsButton", settings, "ui/settings.svg", {455, kTopRowY},
      [] {
        if (UIManager* hub = UIManager::instance.get()) hub->SettingsED(1);
      },
      0.85f);

  // Today's tasks, with the count of open ones on its badge; it waits, with the settings, for the end of
  // the first run's tutorial.
  ButtonParts to_do = PictureButton(
      e, "ToDoButton", settings, "ui/todo.svg", {305, 555},
      [] {
        if (UIManager* hub = UIManager::instance.get()) hub->EDToDoList(1);
      },
      0.9f);
  eng::GameObject* task_badge =
      &Picture(e, "TaskBadge", to_do.object, "ui/badge_count.svg", {42, 40})->Object();
  h.task_count = Label(e, "TaskCount", task_badge, "", {0, 2}, {56, 50},
                       {.font_size = 34, .outline = 3, .translated = false});
  task_badge->SetActive(false);  // until the board has counted its open tasks

  eng::GameObject* meters = faded_group("Meters");
  for (int m = 0; m < kMeterCount; ++m) h.meters[m] = Meter(e, meters, m, -390 + 260.0f * m);

  // The level badge with its number, the progress bar beside it; a tap opens the level map.
  eng::GameObject* level = faded_group("Level");
  ButtonParts badge = PictureButton(
      e, "LevelDisplay", level, "ui/level_badge.svg", {-445, 555},
      [wallet] {
        if (PrefsSave* w = wallet.get()) w->GoToMapLevel();
      },
      0.8f);
  h.level_number = Label(e, "LevelNumber", badge.object, "1", {0, -6}, {60, 50},
                         {.font_size = 40, .color = kInk, .outline = 0, .translated = false});
  Picture(e, "LevelBarTrack", badge.object, "ui/level_bar_back.svg", {200, 0});
  h.level_bar = Picture(e, "LevelBarFill", badge.object, "ui/level_bar_fill.svg", {200, 0});
  h.level_bar->fill_method = eng::FillMethod::Horizontal;
  h.level_bar->fill_amount = 0;
  h.level_bar->color = eng::Color::Hex(0xF2B33D);

  // The room buttons, each in a slot whose ring (drawn first, behind it) marks the current room.
  eng::GameObject* row = faded_group("RoomButtons");
  for (int r = 0; r < kMeterCount; ++r) {
    eng::GameObject* slot =
        Group(e, std::string(kRoomNames[r]) + "Slot", row, {kRoomSlotX0 + kRoomSlotStep * r, -830});
    slot->Add<eng::CanvasGroup>();  // the first run's tutorial reveals the buttons one by one
    eng::GameObject* ring = &Picture(e, "Ring", slot, "ui/room_button_selected.svg", {})->Object();
    ButtonParts b = PictureButton(e, kRoomButtonNames[r], slot, kRoomButtonArt[r], {}, [rooms, r] {
      if (RoomManager* m = rooms.get()) m->GoToRoom(r);
    });
    b.button->disabled_tint = eng::Color{1, 1, 1, 1};  // the current room's button keeps its colours
    auto* marker = slot->Add<SelectedRing>();
    marker->button = b.button;
    marker->ring = ring;
    h.room_buttons[r] = b.button;
  }
  // The way to the playground, the last of the row: a scene of its own, not a room.
  eng::GameObject* slot = Group(e, "PlayGroundSlot", row, {kRoomSlotX0 + kRoomSlotStep * kMeterCount, -830});
  slot->Add<eng::CanvasGroup>();  // hidden, with the settings, during the first run's tutorial
  PictureButton(e, "PlayGroundButton", slot, "playground/button_playground.svg", {}, [rooms] {
    if (RoomManager* m = rooms.get()) m->GoToPlayGround();
  });
  return h;
}

}  // namespace content::house
