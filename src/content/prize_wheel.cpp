// The prize wheel over the house: the wheel with each sector's prize drawn on it, the pointer at the top,
// the spin button, the floating prize and its burst of stars.
#include <string>

#include "content/house.h"
#include "content/scene_motions.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "rewards/spinner_control.h"
#include "rooms/kitchen/food_scriptable.h"
#include "widgets/motion.h"
#include "widgets/widgets.h"

namespace content::house {

namespace {

constexpr int kWheelOrder = 27;  // over the promotion, under the level-up
constexpr float kWheelY = 20;
constexpr float kIconRadius = 235, kAmountRadius = 145;  // canvas units from the hub
constexpr int kFeastBox = 37, kPizza = 41;

// The prize of each sector, in the order of the sectors: SpinnerControl pays prize sector - 1.
const std::vector<Collection> kPrizes = {
    {0, 50}, {1, 3}, {2, kFeastBox}, {0, 100}, {2, kPizza}, {1, 1}, {0, 20}, {0, 25},
};

std::string FoodArt(int food) {
  return food == kFeastBox ? "art/food/feast_box.svg" : "art/food/pizza_slice.svg";
}

// What sector j (j x 45 degrees clockwise from the top) shows: the prize the wheel pays when it rests
// there, turned to face outwards.
void SectorPrize(eng::Engine& e, eng::GameObject* wheel, int j, const Collection& prize,
                 const std::vector<eng::Sprite>& pictures) {
  eng::GameObject* sector = Group(e, "Sector" + std::to_string(j), wheel);
  sector->SetLocalEuler({0, 0, -45.0f * j});
  const eng::Sprite& picture =
      prize.What == 2 ? pictures[prize.HowMuch == kFeastBox ? 2 : 3] : pictures[prize.What];
  Icon(e, "Prize", sector, picture, {0, kIconRadius}, {prize.What == 2 ? 130.0f : 110.0f, 130});
  if (prize.What != 2)
    Label(e, "Amount", sector, std::to_string(prize.HowMuch), {0, kAmountRadius}, {150, 64},
          {.font_size = 54, .color = kInk, .outline = 0, .translated = false});
}

}  // namespace

void BuildPrizeWheel(eng::Engine& e) {
  eng::GameObject* canvas = Canvas(e, "PrizeWheelCanvas", kWheelOrder);
  auto* wheel_control = canvas->Add<SpinnerControl>();
  eng::Ref<SpinnerControl> control(wheel_control);
  auto call = [control](void (SpinnerControl::*fn)()) {
    return [control, fn] {
      if (SpinnerControl* s = control.get()) (s->*fn)();
    };
  };

  eng::GameObject* panel = Group(e, "SpinnerPanel", canvas);
  panel->Add<eng::CanvasGroup>();
  eng::GameObject* window = Dialog(e, "PrizeWheelWindow", panel, "ui/panel.svg", {0, -20}, "", 0);
  eng::GameObject* ribbon = &Picture(e, "Ribbon", window, "ui/ribbon.svg", {0, 560})->Object();
  Label(e, "PrizeWheelTitle", ribbon, "Lucky wheel", {0, 15}, {480, 90}, {.font_size = 66, .outline = 6});
  PictureButton(e, "PrizeWheelClose", window, "ui/close.svg", {400, 540}, [control] {
    if (SpinnerControl* s = control.get()) s->SpinnerED(0);
  });

  const std::vector<eng::Sprite> pictures = {
      e.Render().LoadSprite("art/ui/coin.svg"), e.Render().LoadSprite("art/ui/diamond.svg"),
      e.Render().LoadSprite(FoodArt(kFeastBox)), e.Render().LoadSprite(FoodArt(kPizza))};
  eng::GameObject* turn = Group(e, "WheelTurn", window, {0, kWheelY});
  eng::GameObject* wheel = &Picture(e, "Wheel", turn, "ui/wheel.svg", {})->Object();
  for (int j = 0; j < 8; ++j) SectorPrize(e, wheel, j, kPrizes[(j + 7) % 8], pictures);
  // Its tip (70, 160 of the 140 x 170 picture) dips into the rim.
  Picture(e, "WheelPointer", window, "ui/wheel_pointer.svg", {0, kWheelY + 330 + 75 - 20});

  ButtonParts spin = LabelButton(e, "SpinButton", window, "ui/button_pill_green.svg", {0, -470}, "Spin!",
                                 call(&SpinnerControl::SpinIt));

  eng::GameObject* prize = Group(e, "PrizeFloat", window);
  Icon(e, "PrizePicture", prize, {}, {}, {220, 220});
  Label(e, "PrizeAmount", prize, "", {0, -150}, {300, 110},
        {.font_size = 96, .color = eng::Color::Hex(0xF2B33D), .outline = 7, .translated = false});

  eng::GameObject* burst = Group(e, "PrizeBurst", window);
  Picture(e, "Glow", burst, "props/star_burst.svg", {}, 1.6f);
  Animate(*burst, motions::PumpkinBurst());

  Animate(*panel, motions::Dialog("PrizeWheelWindowDim/PrizeWheelWindow"));
  panel->SetActive(false);

  wheel_control->SpinnerPanel = panel;
  wheel_control->Rotate = Animate(*wheel, motions::PrizeWheel());
  wheel_control->SpinBttn = spin.object;
  wheel_control->RotateControl = turn;
  wheel_control->CaseInFloat = prize;
  wheel_control->ListOfSprites = pictures;
  wheel_control->ListWhatGet = kPrizes;
  wheel_control->FoodCollection = FoodScriptable::Shared();
  wheel_control->Particle = burst;
}

}  // namespace content::house
