// The house's panels: the arrange mode's item browser, the level-up panel with its reward card and
// sparkle templates, and the black overlay of room and scene changes.
#include <string>

#include "content/house.h"
#include "content/scene_helpers.h"
#include "content/scene_motions.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "house/room_manager.h"
#include "services/screen_helpers.h"
#include "state/level_manager.h"
#include "widgets/motion.h"
#include "widgets/widgets.h"

namespace content::house {

namespace {

constexpr int kBrowserOrder = 15;
constexpr int kLevelUpOrder = 30;
constexpr int kFadeOrder = 100;  // over everything, the panels too

// --- templates of the level-up panel ----------------------------------------------------------------

// A reward card (card.svg at 0.9): child 0 the card's button with its label in the label strip, child 1
// the holder of the picture in the round window.
eng::Template RewardCard() {
  return {"RewardCard", [](eng::GameObject& root) {
            eng::Engine& e = root.GetEngine();
            constexpr float kScale = 0.9f;
            root.Add<eng::UIRect>()->size = eng::Vec2{300, 420} * kScale;
            ButtonParts face = PictureButton(e, "Card", &root, "ui/card.svg", {}, nullptr, kScale);
            // The label strip is x 30..270, y 292..380 of the 300 x 420 card; its window's centre is at
            // (150, 150).
            Label(e, "Label", face.object, "", eng::Vec2{0, -126} * kScale, eng::Vec2{240, 88} * kScale,
                  {.font_size = 34, .color = kInk, .outline = 0});
            eng::GameObject* holder = Group(e, "Window", &root, eng::Vec2{0, 60} * kScale);
            // The level controller sets the reward's picture.
            Icon(e, "Picture", holder, e.Render().LoadSprite("art/ui/coin.svg"), {}, {180, 180});
          }};
}

// A sparkle over a card: a star that pops with a puff of small sparkles, when its DelayAnimator starts it.
eng::Template CardSparkle(const std::string& name, eng::Color tint) {
  return {name, [tint](eng::GameObject& root) {
            eng::Engine& e = root.GetEngine();
            root.Add<eng::UIRect>()->size = {160, 160};
            auto* star = root.Add<eng::Image>();
            star->sprite = e.Render().LoadSprite("art/props/sparkle.svg");
            star->color = tint;
            star->raycast_target = false;
            eng::GameObject* puff_object = e.CreateObject("Puff", &root);
            auto* puff = puff_object->Add<eng::ParticleSystem>();
            puff->sprite = e.Render().LoadSprite("art/ui/sparkle_small.svg");
            puff->burst = 14;
            puff->lifetime = {0.5f, 0.9f};
            puff->speed = {160, 320};
            puff->gravity = {0, -200, 0};
            puff->start_size = {22, 38};
            puff->start_color = tint;
            puff_object->SetActive(false);  // the sparkle's clip lets it fly
            root.SetLocalScale(0);
            Animate(root, motions::CardSparkle());
            root.Add<DelayAnimator>();
          }};
}

}  // namespace

void BuildItemBrowser(eng::Engine& e, RoomManager& rooms) {
  eng::Ref<RoomManager> manager(&rooms);
  auto call = [manager](void (RoomManager::*fn)()) {
    return [manager, fn] {
      if (RoomManager* m = manager.get()) (m->*fn)();
    };
  };
  eng::GameObject* canvas = Canvas(e, "ItemBrowserCanvas", kBrowserOrder);
  eng::GameObject* browser = Group(e, "ItemBrowser", canvas);
  // On a tray across the top of the room, over the wall: the furniture browsed, most of it on the floor,
  // stays in sight, and nothing floats over it.
  constexpr float kTrayY = 600, kNameY = 655, kRowY = 560, kSliderY = 445;
  Picture(e, "BrowserTray", browser, "ui/browser_tray.svg", {0, kTrayY});

  PictureButton(e, "ArrowLeft", browser, "ui/arrow_left.svg", {-430, kRowY}, [manager] {
    if (RoomManager* m = manager.get()) m->LR(0);
  });
  PictureButton(e, "ArrowRight", browser, "ui/arrow_right.svg", {430, kRowY}, [manager] {
    if (RoomManager* m = manager.get()) m->LR(1);
  });
  rooms.NameText = Label(e, "ItemName", browser, "", {0, kNameY}, {760, 70},
                         {.font_size = 48, .color = kInk, .outline = 0});

  // The three states of the item shown: in use, owned (select it), or for sale (buy it).
  eng::GameObject* selected =
      &Picture(e, "SelectedMark", browser, "ui/selected_mark.svg", {0, kRowY})->Object();
  ButtonParts use = LabelButton(e, "SelectButton", browser, "ui/button_pill_green.svg", {0, kRowY}, "Use",
                                call(&RoomManager::Select));
  use.object->SetLocalScale(0.8f);
  ButtonParts buy = LabelButton(e, "BuyButton", browser, "ui/button_pill_orange.svg", {0, kRowY}, "",
                                call(&RoomManager::Buy), {50, 0}, {220, 90}, 60);
  buy.object->SetLocalScale(0.8f);
  rooms.PriceCount = buy.label;
  rooms.ImgSetBuy = Picture(e, "BuyCurrency", buy.object, "ui/coin.svg", {-100, 0}, 0.8f);
  rooms.ImgBuy = {e.Render().LoadSprite("art/ui/coin.svg"), e.Render().LoadSprite("art/ui/diamond.svg")};
  rooms.ButtonsState = {selected, use.object, buy.object};

  // The eyes' hue: a track with a fill and a round handle.
  eng::GameObject* hue = Group(e, "HueSlider", browser, {0, kSliderY});
  hue->Add<eng::UIRect>()->size = {400, 40};
  Rectangle(e, "Track", hue, {}, {400, 22}, eng::Color::Hex(0x7A5A8C))->raycast_target = true;
  eng::Image* fill = Rectangle(e, "Fill", hue, {}, {400, 22}, eng::Color::Hex(0xF6A25B));
  fill->fill_method = eng::FillMethod::Horizontal;
  eng::GameObject* handle = &Picture(e, "Handle", hue, "ui/button_round_blue.svg", {}, 0.35f)->Object();
  auto* slider = hue->Add<eng::Slider>();
  slider->fill = &fill->Object();
  slider->handle = handle;
  rooms.Slid = slider;

  browser->SetActive(false);
  rooms.ChangeItemUI = browser;
}

eng::Text* BuildLevelUp(eng::Engine& e, LevelManager& level) {
  eng::Ref<LevelManager> manager(&level);
  eng::GameObject* canvas = Canvas(e, "LevelUpCanvas", kLevelUpOrder);
  eng::GameObject* panel = Group(e, "LevelUpPanel", canvas);
  panel->Add<eng::CanvasGroup>();
  eng::GameObject* window = Dialog(e, "LevelUpWindow", panel, "ui/panel.svg", {0, -20}, "", 0);

  // The ribbon over the header band, the new level below it.
  eng::GameObject* ribbon = &Picture(e, "Ribbon", window, "ui/ribbon.svg", {0, 560})->Object();
  Label(e, "Title", ribbon, "Level up!", {0, 15}, {480, 90}, {.font_size = 66, .outline = 6});
  Label(e, "LevelCaption", window, "Your pet is now level", {0, 400}, {760, 60},
        {.font_size = 42, .color = kInk, .outline = 0, .bold = false});
  eng::Text* number =
      Label(e, "LevelNumber", window, "1", {0, 300}, {300, 130},
            {.font_size = 120, .color = eng::Color::Hex(0xF2B33D), .outline = 7, .translated = false});
  Label(e, "RewardCaption", window, "Your rewards", {0, 170}, {760, 60},
        {.font_size = 42, .color = kInk, .outline = 0, .bold = false});

  eng::GameObject* cards = Group(e, "Cards", window, {0, -100});
  auto* row = cards->Add<CardRow>();
  row->spacing = 285;
  row->prefix = "RewardCard";
  LabelButton(e, "LevelUpClose", window, "ui/button_pill_green.svg", {0, -470}, "Collect", [manager] {
    if (LevelManager* l = manager.get()) l->EDLevel(0);
  });

  Animate(*panel, motions::Dialog("LevelUpWindowDim/LevelUpWindow"));
  panel->SetActive(false);

  level.LevelUpPanel = panel;
  level.CaseForPrefabs = cards;
  level.Prefab = RewardCard();
  level.CoinDiamond = {e.Render().LoadSprite("art/ui/coin.svg"), e.Render().LoadSprite("art/ui/diamond.svg")};
  level.Particles = {CardSparkle("CoinSparkle", eng::Color::Hex(0xFFD54A)),
                     CardSparkle("DiamondSparkle", eng::Color::Hex(0x7FD3FF))};
  return number;
}

void BuildFade(eng::Engine& e) {
  eng::GameObject* canvas = Canvas(e, "FadeCanvas", kFadeOrder);
  // Covering at first: the house's first frame places the pet, and the fade's rest state uncovers it.
  eng::Image* black = Rectangle(e, "BlackScreen", canvas, {},
                                {eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight}, {0, 0, 0, 1});
  auto* fade = black->Object().Add<BlackControl>();
  // Real time: the fade also runs over a paused game.
  fade->Anim = Animate(black->Object(), motions::Fade(), true);
}

}  // namespace content::house
