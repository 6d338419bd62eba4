// "Loading": the first screen. The dusk picture, the logo with the game's title, the turning paw
// mark while the house loads behind it, then the start button.
#include "content/scenes.h"
#include "screens/loading_manager.h"
#include "widgets/sounds.h"
#include "widgets/widgets.h"

namespace content {

void BuildLoading(eng::Engine& e) {
  eng::GameObject* canvas = Canvas(e, "LoadingCanvas", 0);
  Picture(e, "LoadingBackground", canvas, "ui/loading_bg.svg", {0, 0});

  // The title sits in the logo's banner (x 100..700, y 265..360 of its 800 x 420 picture).
  eng::GameObject* logo = &Picture(e, "Logo", canvas, "ui/logo.svg", {0, 430})->Object();
  Label(e, "Title", logo, "Pet House", {0, -102}, {600, 95}, {.font_size = 76, .outline = 6});

  eng::GameObject* mark = &Picture(e, "LoadingMark", canvas, "ui/loading_mark.svg", {0, -560})->Object();

  HouseSounds(e, /*bathroom=*/false);
  auto* loading = e.CreateObject("Loading")->Add<LoadingManager>();
  eng::Ref<LoadingManager> manager(loading);
  // The label sits in the button's label space (x 150..450 of its 480 x 170 picture).
  ButtonParts start = LabelButton(
      e, "StartButton", canvas, "ui/button_start.svg", {0, -560}, "Play",
      [manager] {
        if (LoadingManager* m = manager.get()) m->ClickButton();
      },
      {60, 0}, {290, 110}, 72);

  start.object->SetActive(false);  // shown once the house has loaded
  loading->CircleLoading = mark;
  loading->ButtonClick = start.object;
}

}  // namespace content
