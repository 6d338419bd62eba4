// Under the Sea drawn on a canvas over the playground: the water, the scrolling floor, the track of rows
// (coral "Finish", stars "Respawn") and rocks beside the lanes, the fish, the score, the start screen
// and the hint.
#include "minigames/under_the_sea/under_the_sea_scene.h"

#include <string>
#include <vector>

#include "engine/input/touch_zone.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "localization/tx_loc.h"
#include "minigames/frame/frame_panels.h"
#include "minigames/under_the_sea/under_the_sea_character.h"
#include "minigames/under_the_sea/under_the_sea_manager.h"
#include "widgets/widgets.h"

namespace sea {

namespace {

using eng::Color;
using eng::Vec2;

using content::kCream;
using content::kInk;
constexpr int kCanvasOrder = 25;  // over the playground and the house's top bar, under the frame (40)

using content::Picture;
using content::Widget;

eng::Text* Label(eng::Engine& e, const std::string& name, eng::GameObject* parent, const std::string& text,
                 Vec2 pos, Vec2 size, float font_size, Color color, float outline, bool translated) {
  return content::Label(
      e, name, parent, text, pos, size,
      {.font_size = font_size, .color = color, .outline = outline, .translated = translated});
}

template <class Fn>
eng::GameObject* Button(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                        const std::string& art, Vec2 pos, UnderTheSeaManager& manager, Fn fn) {
  // A picture has to be a raycast target to receive the touch that presses the button.
  eng::Image* face = Picture(e, name, parent, art, pos);
  face->raycast_target = true;
  // The listener keeps a checked reference, so a press after the manager is gone does nothing.
  eng::Ref<UnderTheSeaManager> ref(&manager);
  face->Object().Add<eng::Button>()->AddListener([ref, fn] {
    if (UnderTheSeaManager* m = ref.get()) fn(*m);
  });
  return &face->Object();
}

// A row's part in lane -1, 0 or 1: coral ends the run, a star scores.
void Part(eng::GameObject& row, int lane, bool coral) {
  eng::Engine& e = row.GetEngine();
  // Lane -1 stands at x -300, which LaneOf turns back into -0.1. Only x tells the lane, so
  // mirroring a row by negating it is enough.
  eng::Image* p =
      Picture(e, coral ? "Coral" : "Star", &row,
              coral ? "minigames/under_the_sea/coral.svg" : "minigames/under_the_sea/sea_star.svg",
              {lane * kLaneWidth, 0}, coral ? 1.0f : 0.9f);
  // The tag decides what a touch does: the fish's component and the manager's Report both go by
  // it, not by the object's name.
  p->Object().SetTag(coral ? "Finish" : "Respawn");
}

// Rows by lane, left to right: 'C' coral, 'S' star, '.' free water. Entry 6 is never mirrored; the last
// entry (a wall of coral) is never drawn.
const std::vector<std::string> kRows = {"CC.", ".CS", "C.S", ".S.", "SCC", "CSC", "SSS", ".CS", "CCC"};

eng::Template Row(const std::string& lanes) {
  // Each string needs three characters. "C.S" gives coral at -300, nothing in the middle and a
  // star at 300. The string is captured by value because the template is run later.
  return {"Row", [lanes](eng::GameObject& root) {
            root.Add<eng::UIRect>()->size = {3 * kLaneWidth, 200};
            for (int lane = 0; lane < 3; ++lane)
              if (lanes[lane] != '.') Part(root, lane - 1, lanes[lane] == 'C');
          }};
}

eng::Template Rock() {
  return {"Rock", [](eng::GameObject& root) {
            root.Add<eng::UIRect>()->size = {240, 180};
            // The picture is a child set off to the left, while the root stays on the track's
            // centre line. CreateItRock mirrors a rock by negating its children's x, so an offset
            // on the root would not be flipped.
            Picture(root.GetEngine(), "RockLook", &root, "minigames/under_the_sea/rock.svg", {-460, 0}, 0.8f);
          }};
}

eng::Template FlyingStar() {
  return {"FlyingStar", [](eng::GameObject& root) {
            // CreateStar moves and scales the root, so the picture's own 0.7 stays in force
            // underneath.
            root.Add<eng::UIRect>()->size = {120, 120};
            Picture(root.GetEngine(), "FlyingStarLook", &root, "minigames/under_the_sea/sea_star.svg", {},
                    0.7f);
          }};
}

void BuildWorld(eng::Engine& e, eng::GameObject* canvas, UnderTheSeaManager& m) {
  const Vec2 screen{eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight};
  // The pieces carry no sorting order of their own, so the order of creation on the canvas decides
  // what covers what: water, floor, rocks, rows, then the fish.
  Picture(e, "SeaWater", canvas, "minigames/under_the_sea/sea.svg", {});
  eng::GameObject* floor = Widget(e, "SeaFloor", canvas, {}, screen);
  Picture(e, "SeaFloorNear", floor, "minigames/under_the_sea/floor.svg", {});
  // The second copy sits one screen higher and fills the gap as GameFrame lowers the pair. This
  // spacing has to match the height by which the manager wraps the scroll, or the floor would
  // jump.
  Picture(e, "SeaFloorFar", floor, "minigames/under_the_sea/floor.svg", {0, screen.y});
  m.Floor = floor;
  // The whole screen is the playfield a finger swipes on.
  eng::GameObject* zone = Widget(e, "SwipeZone", canvas, {}, screen);
  zone->Add<eng::TouchZone>()->size = screen;

  eng::GameObject* rocks = Widget(e, "CaseForRock", canvas, {0, kFishY + kTrackStart * kDepth}, {1, 1});
  // Starts at -560 + 2.9 * 420 = 658. OnFirstFrame works out from this position where rows and
  // rocks appear, so moving it moves that point as well.
  eng::GameObject* rows = Widget(e, "CaseForObj", canvas, {0, kFishY + kTrackStart * kDepth}, {1, 1});
  m.CaseForRock = rocks;
  m.CaseForObj = rows;
  // Positions in the list matter: kUnmirroredRow picks out entry 6, "SSS", and CreateIt leaves out
  // the last. A new row belongs between those two, so that neither changes its role.
  for (const std::string& lanes : kRows) m.ListOfObj.push_back(Row(lanes));
  m.Rocks = Rock();

  eng::Image* fish = Picture(e, "Fish", canvas, "minigames/under_the_sea/fish.svg", {0, kFishY}, 0.9f);
  fish->Object().Add<UnderTheSeaCharacter>();
  m.Character = &fish->Object();
  // Placed at the canvas's origin, so that a position inside it equals one on the canvas.
  // CreateStar relies on this when it copies the fish's position and aims at the score.
  m.CaseForStarPrefab = Widget(e, "FlyingStars", canvas, {}, {1, 1});
  m.StarPrefab = FlyingStar();
}

void BuildScreen(eng::Engine& e, eng::GameObject* canvas, UnderTheSeaManager& m) {
  Picture(e, "SeaScoreStar", canvas, "ui/star.svg", {-440, 860}, 0.9f);
  // Not translated, since it only shows a number.
  m.CollectText = Label(e, "SeaScore", canvas, "0", {-250, 860}, {260, 100}, 70, kCream, 5, false);
  // The box runs from -380 to -120, beside the star picture at -440. With left alignment the
  // number stays next to the star and grows to the right.
  m.CollectText->align = eng::TextAlign::Left;

  eng::GameObject* splash =
      Widget(e, "SeaSplash", canvas, {}, {eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight});
  auto* dim = splash->Add<eng::Image>();
  // An image without a sprite, used as a 45 % dark tint over the whole playfield behind the panel.
  dim->color = Color::Hex(0x0E3550, 0.45f);
  Picture(e, "SeaSplashPanel", splash, "ui/panel.svg", {0, 80});
  Picture(e, "SeaSplashIcon", splash, "minigames/under_the_sea/icon.svg", {0, 430}, 1.1f);
  Label(e, "SeaTitle", splash, "Under the Sea", {0, 230}, {800, 120}, 92, kCream, 8, true);
  Label(e, "SeaSplashHint", splash,
        "Swipe left or right to swim between the lanes. Take the stars, keep off the coral!", {0, 10},
        {720, 280}, 50, kInk, 0, true)
      ->bold = false;
  eng::GameObject* play = Button(e, "SeaPlay", splash, "ui/button_pill_green.svg", {0, -250}, m,
                                 [](UnderTheSeaManager& g) { g.EDSplash(false); });
  // A child of the button, so its position counts from the button's centre and it moves along with
  // it.
  Label(e, "SeaPlayLabel", play, "Play", {0, 4}, {300, 100}, 64, kCream, 6, true);
  Button(e, "SeaClose", splash, "ui/close.svg", {400, 480}, m, [](UnderTheSeaManager& g) { g.Close(); });
  // Built hidden, as is the hint below; the manager holds both in Splash and Tutorial so they can
  // be shown when needed.
  splash->SetActive(false);
  m.Splash = splash;

  eng::GameObject* hint = Widget(e, "SeaHint", canvas, {0, 420}, {640, 300});
  Picture(e, "SeaHintPanel", hint, "ui/panel_small.svg", {});
  Label(e, "SeaHintText", hint, "Swipe to change lane", {0, 90}, {640, 160}, 58, kInk, 0, true);
  Picture(e, "SeaHintFinger", hint, "ui/finger_hint.svg", {0, -80}, 0.8f);
  hint->SetActive(false);
  m.Tutorial = hint;
}

}  // namespace

// The manager is created first because the buttons refer to it and both builders fill its fields.
// The world is built before the screen so that score, start screen and hint lie over it.
void BuildScene(eng::Engine& e) {
  auto* manager = e.CreateObject("UnderTheSeaManager")->Add<UnderTheSeaManager>();
  manager->MiniGamePanels = minigames::MiniGamePanels();
  manager->HowMuchCoins = 30;
  manager->CollectPoints = 1;
  manager->speedFloor = 2;
  // The order is fixed by the manager's kSound constants: 0 and 1 play when the run ends, 2 on a
  // lane change, 3 for a star.
  minigames::GameSounds(e, {"pet_fall_1", "ui_game_over", "ui_whoosh", "ui_coin"});
  eng::GameObject* canvas = e.CreateObject("SeaCanvas");
  canvas->Add<eng::Canvas>()->sorting_order = kCanvasOrder;
  BuildWorld(e, canvas, *manager);
  BuildScreen(e, canvas, *manager);
}

}  // namespace sea
