/*
 * Builds the to-do panel and the data behind it. The board tables are turned into templates, one
 * per board, each carrying its tasks with their pictures already looked up; MainTaskManager
 * receives these, and MiniGameCheckTask receives the score thresholds that advance the tasks. The
 * panel and its entry column are handed to UIManager, which opens and closes them. Kind names such
 * as "desertchef2" join the tables: a board line, a threshold and rewards::FindKind must spell
 * them alike.
 */
#include "content/task_board.h"

#include <string>

#include "content/scene_helpers.h"
#include "content/scene_motions.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "localization/tx_loc.h"
#include "rewards/main_task_manager.h"
#include "rewards/task_currect.h"
#include "rewards/task_kinds.h"
#include "rooms/kitchen/food_scriptable.h"
#include "screens/games.h"
#include "screens/ui_manager.h"
#include "services/change_items_scriptable.h"
#include "services/screen_helpers.h"
#include "widgets/motion.h"
#include "widgets/widgets.h"

namespace content::house {

namespace {

constexpr int kToDoOrder = 27;  // with the other menus: over the promotion, under the level-up
constexpr float kHeaderY = 522;
// Entries are 130 high, so 138 leaves a gap of 8. The longest board has seven: its first entry
// stands at 138 x 6 / 2 - 30 = 384 and reaches up to 449, just under the title's lower edge at
// 472. An eighth would run into the title.
constexpr float kColumnY = -30, kEntrySpacing = 138;  // the column is centred under the header

// Targets a player reaches in one or two visits; kinds of every game, the wardrobe and the wheel.
const std::vector<std::vector<TaskLine>> kBoards = {
    {{1, "desertchef", 1},
     {2, "ballon", 1},
     {3, "wardrobeall", 1},
     {4, "starroullete", 1},
     {5, "flyingfruit2", 1},
     {31, "jumpingring", 1}},
    {{6, "crossroad2", 1},
     {7, "desertchef2", 2},
     {8, "jumpingring2", 1},
     {9, "hopgame", 1},
     {4, "starroullete", 1},
     {28, "hopgame3", 1}},
    {{10, "ballon3", 1},
     {11, "flyingfruit", 2},
     {12, "spiral", 1},
     {3, "wardrobeall", 1},
     {13, "desertchef", 2},
     {29, "crossroad", 1}},
    {{14, "crossroad3", 2},
     {15, "desertchef3", 1},
     {16, "jumpingring2", 2},
     {4, "starroullete", 1},
     {17, "spiral2", 1},
     {2, "ballon", 1}},
    {{18, "flyingfruit3", 1},
     {19, "hopgame2", 1},
     {1, "desertchef", 1},
     {20, "crossroad2", 2},
     {3, "wardrobeall", 1},
     {30, "ballon2", 1}},
    {{21, "spiral3", 1},
     {22, "ballon3", 2},
     {5, "flyingfruit2", 1},
     {4, "starroullete", 1},
     {8, "jumpingring2", 1},
     {23, "desertchef2", 1}},
    {{24, "desertchef3", 2},
     {25, "crossroad3", 1},
     {26, "flyingfruit", 1},
     {27, "ballon", 2},
     {9, "hopgame", 1},
     {3, "wardrobeall", 1},
     {4, "starroullete", 1}},
};

// By mini-game number; each threshold reached sends one step of its kind. Flip the Frog (5) advances
// nothing. Scores come in fives (a coin, a ring, nine bubbles), ten a merge in Ball Merge, one a star
// under the sea; the first threshold is a short visit's score, the last a good run's.
const std::vector<MiniCollection> kThresholds = {
    {{10, 30, 60}, {"ballon", "ballon2", "ballon3"}},                // 0 Ball Merge
    {{10, 15, 25}, {"desertchef", "desertchef2", "desertchef3"}},    // 1 Bubble Blast
    {{5, 10, 20}, {"crossroad", "crossroad2", "crossroad3"}},        // 2 Cross Road
    {{25, 60, 120}, {"hopgame", "hopgame2", "hopgame3"}},            // 3 Hop
    {{20, 50, 100}, {"spiral", "spiral2", "spiral3"}},               // 4 Spiral Cake
    {},                                                              // 5 Flip the Frog
    {{5, 10}, {"jumpingring", "jumpingring2"}},                      // 6 Jump Ring
    {{5, 10, 20}, {"flyingfruit", "flyingfruit2", "flyingfruit3"}},  // 7 Rope Swing
    {{4}, {"starroullete"}},                                         // 8 Under the Sea
};

eng::Sprite GamePicture(eng::Engine& e, const rewards::TaskKind& kind) {
  // The wardrobe is not a mini-game, so it is settled before the search through the built games.
  if (kind.game == rewards::kWardrobe) return e.Render().LoadSprite("art/ui/room_wardrobe.svg");
  for (const minigames::MiniGameEntry& g : minigames::BuiltMiniGames())
    if (g.index == kind.game) return e.Render().LoadSprite(std::string("art/") + g.icon);
  return {};  // a game not built yet: its task is not offered
}

eng::Sprite PrizePicture(eng::Engine& e, const rewards::TaskKind& kind) {
  switch (kind.prize) {
    case rewards::Prize::Wheel:
      return e.Render().LoadSprite("art/ui/wheel.svg");
    case rewards::Prize::Stars:
      return e.Render().LoadSprite("art/ui/star.svg");
    case rewards::Prize::Food: {
      const auto& foods = FoodScriptable::Shared()->FoodCollection;
      // A random food has no picture of its own, so the first food in the collection stands for
      // it.
      const int food = kind.food == rewards::kRandomFood ? 0 : kind.food;
      if (food < static_cast<int>(foods.size()) && !foods[food].Spritee.empty())
        return foods[food].Spritee[0];
      return {};
    }
    case rewards::Prize::FreeItem: {
      auto catalog = ChangeItemsScriptable::ForRoom(kind.room);
      // A room without a catalogue, or a class past its end, gives an empty sprite rather than an
      // index out of range.
      if (!catalog || kind.item_class >= static_cast<int>(catalog->Classes.size())) return {};
      // The file name comes from the class name, so renaming a class in the catalogue means
      // renaming its picture too.
      return e.Render().LoadSprite("art/ui/class_" +
                                   rewards::Lower(catalog->Classes[kind.item_class].NameOfClass) + ".svg");
    }
  }
  return {};
}

// A task's entry: the strip is the button's face; children by position as TaskCurrect reads them.
eng::Template EntryTemplate() {
  // The builder captures nothing and takes the engine from the root it is given, so the template
  // can be kept and used after this function returns.
  return {"TaskEntry", [](eng::GameObject& root) {
            eng::Engine& e = root.GetEngine();
            root.Add<eng::UIRect>()->size = {780, 130};
            auto* strip = root.Add<eng::Image>();
            strip->sprite = e.Render().LoadSprite("art/ui/task_entry.svg");
            // The strip is the part that takes the taps for the button on the same object.
            strip->raycast_target = true;
            root.Add<eng::Button>();
            // The numbers are child indices, so a new child belongs after the last one; putting it
            // earlier would shift what TaskCurrect finds.
            Picture(e, "DoneStrip", &root, "ui/task_entry_done.svg", {});             // 0
            Group(e, "Shine", &root);                                                 // 1
            eng::Text* label = Label(e, "TaskLabel", &root, "", {-5, 0}, {500, 110},  // 2
                                     {.font_size = 38, .color = kInk, .outline = 0});
            label->Object().Add<tx_LOC>();
            Icon(e, "TaskPicture", &root, {}, {-324, 2}, {92, 92});            // 3
            Icon(e, "PrizePicture", &root, {}, {322, 2}, {80, 80});            // 4
            Picture(e, "DoneCheck", &root, "ui/check.svg", {352, -30}, 0.6f);  // 5
            // Keeps the entry invisible until its delayed pop begins, which itself starts from
            // scale 0.
            root.SetLocalScale(0);
            Animate(root, motions::EntryPop());
            root.Add<DelayAnimator>();
          }};
}

// Turns one row of kBoards into a template. The line {7, "desertchef2", 2} becomes a task with
// label 7, kind "desertchef2" and the single value 2. Pictures are fetched now, while the engine
// is at hand, so the food and wardrobe catalogues must be ready by this call.
eng::Template Board(eng::Engine& e, size_t n) {
  std::vector<Task> tasks;
  for (const TaskLine& line : kBoards[n]) {
    Task task;
    task.OrderTranslate = line.label;
    task.WhatCollect = line.kind;
    task.Values = {line.target};
    // The order is fixed: the game's picture, then the prize's. A kind that FindKind does not know
    // leaves the list empty.
    if (const rewards::TaskKind* kind = rewards::FindKind(line.kind))
      task.ImageToSet = {GamePicture(e, *kind), PrizePicture(e, *kind)};
    tasks.push_back(std::move(task));
  }
  // The tasks are captured by value because the local list is gone by the time the template is
  // used.
  return {"Board" + std::to_string(n), [tasks](eng::GameObject& root) {
            auto* board = root.Add<TaskCurrect>();
            board->ListOfTasks = tasks;
            board->Entry = EntryTemplate();
          }};
}

}  // namespace

// The span looks into a table that lasts as long as the program, so callers may keep it.
std::span<const std::vector<TaskLine>> TaskBoards() {
  return kBoards;
}

// The position in the list is the mini-game's number, so the empty entry for game 5 has to stay. A
// score of 16 in game 1 passes 10 and 15 but not 25, which advances "desertchef" and "desertchef2"
// only.
const std::vector<MiniCollection>& TaskThresholds() {
  return kThresholds;
}

void BuildTaskBoard(eng::Engine& e, UIManager& hub) {
  // The close button may outlive the hub, so it holds a checked reference instead of the raw
  // address.
  eng::Ref<UIManager> ref(&hub);
  eng::GameObject* canvas = Canvas(e, "TaskToDoCanvas", kToDoOrder);
  eng::GameObject* panel = Group(e, "TaskToDo", canvas);
  panel->Add<eng::CanvasGroup>();
  eng::GameObject* window = Dialog(e, "TaskToDoWindow", panel, "ui/panel.svg", {0, -20}, "", kHeaderY);
  Label(e, "TaskToDoTitle", window, "Today's tasks", {-30, kHeaderY}, {640, 100},
        {.font_size = 64, .outline = 6});
  PictureButton(
      e, "TaskToDoClose", window, "ui/close.svg", {395, 555},
      [ref] {
        if (UIManager* h = ref.get()) h->EDToDoList(0);
      },
      0.8f);
  eng::GameObject* column = Group(e, "CaseForTask", window, {0, kColumnY});
  // The column spaces its entries itself after each frame, so whatever adds them need not set
  // positions.
  column->Add<TaskColumn>()->spacing = kEntrySpacing;
  // The path must follow the window's name given to Dialog above; renaming one without the other
  // leaves the panel without its scaling.
  Animate(*panel, motions::Dialog("TaskToDoWindowDim/TaskToDoWindow"));
  panel->SetActive(false);
  hub.TaskToDo = panel;
  hub.CaseForTask = column;

  auto* manager = e.CreateObject("TaskManager")->Add<MainTaskManager>();
  // Boards are added in table order, so a board's index in Tasks matches its row in kBoards and
  // the number in its name.
  for (size_t n = 0; n < kBoards.size(); ++n) manager->Tasks.push_back(Board(e, n));
  e.CreateObject("TaskChecker")->Add<MiniGameCheckTask>()->MiniCollections = kThresholds;
}

}  // namespace content::house
