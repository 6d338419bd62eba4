// The mini-game panel (the launcher): a tile for every built game opened from the house, and the
// advertisement of the maker's other apps under them.
#include "content/mini_game_panel.h"

#include <algorithm>
#include <vector>

#include "content/promoted_apps.h"
#include "content/scene_motions.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "house/room_manager.h"
#include "rewards/mini_game_check_task.h"
#include "screens/games.h"
#include "screens/ui_manager.h"
#include "widgets/motion.h"
#include "widgets/widgets.h"

namespace content {

namespace {

constexpr int kMiniGameOrder = 27;  // above the promotion, below the level-up panel
constexpr int kColumns = 4;         // eight games in two rows
constexpr eng::Vec2 kTileStep{205, 300};
constexpr float kTileScale = 0.9f;
constexpr float kFirstRowY = 250;

// A tile: the game's drawn icon on the item frame, its title below. A tap picks the game and leaves.
void Tile(eng::Engine& e, eng::GameObject* grid, const minigames::MiniGameEntry& game, eng::Vec2 pos,
          eng::CanvasGroup* tiles) {
  eng::Ref<eng::CanvasGroup> gate(tiles);
  const int32_t index = game.index;
  const std::string scene = game.scene;
  ButtonParts tile = PictureButton(e, std::string(game.scene) + "Tile", grid, "ui/item_frame.svg", pos,
                                   [gate, index, scene] {
                                     // One game per tap: the tiles wait for the scene change.
                                     if (eng::CanvasGroup* g = gate.get()) g->interactable = false;
                                     MiniGameCheckTask::SetLastGame(index);
                                     if (RoomManager* rooms = RoomManager::instance.get())
                                       rooms->GoToMiniGame(scene);
                                   });
  tile.object->SetLocalScale(kTileScale);
  Icon(e, "Icon", tile.object, e.Render().LoadSprite(std::string("art/") + game.icon), {0, 5}, {180, 180});
  Label(e, "Title", tile.object, game.title, {0, -150}, {240, 80},
        {.font_size = 28, .color = kInk, .outline = 0, .translated = false});  // a game's name is its own
}

}  // namespace

void BuildMiniGamePanel(eng::Engine& e, UIManager& hub) {
  eng::Ref<UIManager> ref(&hub);
  auto call = [ref](void (UIManager::*fn)(int), int arg) {
    return [ref, fn, arg] {
      if (UIManager* h = ref.get()) (h->*fn)(arg);
    };
  };
  eng::GameObject* canvas = Canvas(e, "MiniGameCanvas", kMiniGameOrder);
  eng::GameObject* panel = Group(e, "MiniGamePanel", canvas);
  panel->Add<eng::CanvasGroup>();
  eng::GameObject* window = Dialog(e, "MiniGameWindow", panel, "ui/panel.svg", {0, 0}, "Mini-games", 520);
  PictureButton(e, "MiniGameClose", window, "ui/close.svg", {400, 540}, call(&UIManager::MiniGameED, 0));

  std::vector<const minigames::MiniGameEntry*> games;
  for (const minigames::MiniGameEntry& game : minigames::BuiltMiniGames())
    if (game.index != minigames::kUnderTheSea) games.push_back(&game);
  std::sort(games.begin(), games.end(), [](auto* a, auto* b) { return a->index < b->index; });
  eng::GameObject* grid = Group(e, "MiniGameTiles", window);
  auto* tiles = grid->Add<eng::CanvasGroup>();
  // Rows of four; a shorter last row is centred.
  const int count = static_cast<int>(games.size());
  for (int n = 0; n < count; ++n) {
    const int row = n / kColumns, column = n % kColumns;
    const int in_row = std::min(kColumns, count - row * kColumns);
    const float x = (static_cast<float>(column) - static_cast<float>(in_row - 1) / 2) * kTileStep.x;
    Tile(e, grid, *games[static_cast<size_t>(n)], {x, kFirstRowY - static_cast<float>(row) * kTileStep.y},
         tiles);
  }
  if (games.empty())
    Label(e, "MiniGamesSoon", window, "New games are on their way!", {0, 100}, {700, 200},
          {.font_size = 54, .color = kInk, .outline = 0});

  // The advertisement: a tap opens the app shown.
  ButtonParts advert =
      PictureButton(e, "MiniGameAdvert", window, "ui/button_pill_orange.svg", {0, -440}, [ref] {
        if (UIManager* h = ref.get()) h->OpenAdvertised();
      });
  advert.object->SetLocalScale(1.4f);
  hub.ImgOther = Icon(e, "AdvertPicture", advert.object, {}, {-130, 4}, {90, 90});
  hub.TextOther = Label(e, "AdvertText", advert.object, "", {50, 0}, {270, 80},
                        {.font_size = 32, .outline = 4, .translated = false});
  for (const PromotedApp& app : kPromotedApps)
    hub.OtherGamess.push_back({e.Render().LoadSprite(app.picture), app.title, app.link});

  Animate(*panel, motions::Dialog("MiniGameWindowDim/MiniGameWindow"));
  panel->SetActive(false);
  hub.MiniGamePanel = panel;
}

}  // namespace content
