/*
 * Builds a game's score display, start screen and first-time hint under one canvas, then stores
 * them in the manager's fields, through which EDSplash, EDTutorial and ShowPoints reach them. The
 * splash and the hint begin hidden and are switched by the manager, while the buttons call back
 * into it.
 */
#include "minigames/frame/start_screen.h"

#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "minigames/frame/mini_game_manager.h"
#include "widgets/widgets.h"

namespace minigames {

namespace {

// A button on the start screen that calls the manager while it lives.
eng::GameObject* ManagerButton(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                               const std::string& art, eng::Vec2 pos, MiniGameManager& manager,
                               void (*call)(MiniGameManager&)) {
  // The handler keeps this Ref rather than the reference parameter, so a tap after the manager has
  // gone finds null and does nothing.
  eng::Ref<MiniGameManager> ref(&manager);
  return content::PictureButton(e, name, parent, art, pos,
                                [ref, call] {
                                  if (MiniGameManager* m = ref.get()) call(*m);
                                })
      .object;
}

}  // namespace

void BuildStartScreen(eng::Engine& e, eng::GameObject* canvas, MiniGameManager& manager,
                      const StartScreenLook& look) {
  using content::kCream;
  using content::kInk;
  const std::string& p = look.prefix;
  // The coin and the score hang on the canvas, not on the splash, so they stay in view when a run
  // hides the splash.
  content::Picture(e, p + "ScoreCoin", canvas, "ui/coin.svg", {-440, 860}, 0.9f);
  manager.CollectText =
      content::Label(e, p + "Score", canvas, "0", {-250, 860}, {260, 100},
                     {.font_size = 70, .outline = 5, .align = eng::TextAlign::Left, .translated = false});

  eng::GameObject* splash = e.CreateObject(p + "Splash", canvas);
  // Sized to the whole canvas so the dimming image covers all of the game, not just the panel's
  // area.
  splash->Add<eng::UIRect>()->size = {eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight};
  splash->Add<eng::Image>()->color = look.dim;  // takes the touches meant for the game below
  content::Picture(e, p + "SplashPanel", splash, "ui/panel.svg", {0, 80});
  content::Picture(e, p + "SplashIcon", splash, look.icon, {0, 430}, 1.1f);
  content::Label(e, p + "Title", splash, look.title, {0, 230}, {800, 120}, {.font_size = 92, .outline = 8});
  content::Label(e, p + "SplashHint", splash, look.rules, {0, 10}, {720, 280},
                 {.font_size = 50, .color = kInk, .outline = 0, .bold = false});
  eng::GameObject* play = ManagerButton(e, p + "Play", splash, "ui/button_pill_green.svg", {0, -250}, manager,
                                        [](MiniGameManager& m) { m.EDSplash(false); });
  content::Label(e, p + "PlayLabel", play, "Play", {0, 4}, {300, 100},
                 {.font_size = 64, .color = kCream, .outline = 6});
  ManagerButton(e, p + "Close", splash, "ui/close.svg", {400, 480}, manager,
                [](MiniGameManager& m) { m.Close(); });
  // Hidden until the frame's Enter calls EDSplash(true), about 0.3 s after activation.
  splash->SetActive(false);
  manager.Splash = splash;
  // The frame places its own hint from this button's local position: {0, -250} plus kHintFromPlay
  // {120, -140} gives {120, -390}. Moving the button moves that hint with it.
  manager.PlayButton = play;

  // Parented to the canvas because EDSplash(false) hides the splash before it shows this hint; as
  // a child of the splash it would vanish with it.
  eng::GameObject* hint = content::Group(e, p + "Hint", canvas, {0, look.hint_y});
  content::Picture(e, p + "HintPanel", hint, "ui/panel_small.svg", {});
  content::Label(e, p + "HintText", hint, look.hint, {0, 90}, {640, 160},
                 {.font_size = look.hint_font_size, .color = kInk, .outline = 0});
  content::Picture(e, p + "HintFinger", hint, "ui/finger_hint.svg", {0, -80}, 0.8f);
  // Stays hidden until EDTutorial(true) finds the hint's key still 0, or IsTest set.
  hint->SetActive(false);
  manager.Tutorial = hint;
}

}  // namespace minigames
