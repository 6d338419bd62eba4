// The shop panel: opening and closing, its pages, buying, and the bought item's fall.
#include <limits>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "house/house_notes.h"
#include "house/room_manager.h"
#include "rooms/kitchen/food_manager.h"
#include "screens/ui_manager.h"
#include "services/ads.h"
#include "services/enum_control.h"
#include "services/instance.h"
#include "services/sound_manager.h"
#include "state/prefs_save.h"
#include "state/purchase.h"
#include "state/value_manager.h"

namespace {

constexpr int kClickSound = 0, kArrowSound = 2, kPanelSound = 3, kBuySound = 11;
constexpr double kCloseDelay = 0.3;        // seconds (scaled) before the panel goes
constexpr float kPageOffStage = 2000;      // canvas units beside the screen where a page starts
constexpr double kSlideTime = 0.4;         // seconds
constexpr double kContentDelay = 0.2;      // seconds before the page's content grows in
constexpr float kPanelSoundDelay = 0.15f;  // seconds (real)
constexpr double kFallTime = 2;            // seconds
constexpr float kFallPunch = 1.3f;         // the falling copy's scale at the top of its punch

void ShowHud(bool shown) {
  if (RoomManager* rooms = RoomManager::instance.get()) game::SetActive(rooms->HUD, shown);
}

}  // namespace

// Any value other than 1 closes the shop.
void FoodManager::EDSuper(int i) {
  FoodManager* manager = instance.get();
  if (!manager) return;
  if (i == 1)
    manager->OpenSuper();
  else
    manager->CloseSuper();
}

// The click sounds even when the shop is refused, which happens while another UI is open or the
// pet sleeps. What is switched off here, the top button and the HUD, comes back in EDSuperr.
void FoodManager::OpenSuper() {
  SoundManager::PlayGlobal(kClickSound, 0, 1);
  if (UIManager::InUI || ValueManager::IsSleeping) return;
  SetTopButtonInteractable(false);
  game::SetActive(SuperMark, true);
  // Any page but the last two opens the shop.
  CountSuper = GetEngine().Rng().Range(0, static_cast<int>(CasesSuper.size()) - 2);
  // The arrows go on from CountSuper, so it must hold the page opened here. With six pages the
  // draw is one of 0..3.
  GoToCaseSuper(CountSuper, 0);
  EnumControl::CurrectState = EnumControl::What::UI;
  UIManager::InUI = true;
  ShowHud(false);
}

void FoodManager::CloseSuper() {
  SoundManager::PlayGlobal(kClickSound, 0, 1);
  // Lifts the slide lock at once, so closing in the middle of a slide cannot make the next opening
  // lose its page.
  Moving = false;
  StartRoutine(EDSuperr());
}

// InUI stays true until the delay is over, so OpenSuper refuses to open a panel that is about to
// be hidden. Copies still falling are removed with it.
eng::Routine FoodManager::EDSuperr() {
  co_await eng::Wait(kCloseDelay);
  game::SetActive(SuperMark, false);
  if (eng::GameObject* falling = CaseForFalled.get()) {
    const std::vector<eng::GameObject*> copies = falling->Children();
    for (eng::GameObject* copy : copies) GetEngine().Remove(copy);
  }
  ShowHud(true);
  EnumControl::CurrectState = EnumControl::What::None;
  UIManager::InUI = false;
  SetTopButtonInteractable(true);
  Ads::ShowBanner("UP");
}

void FoodManager::SetTopButtonInteractable(bool interactable) {
  RoomManager* rooms = RoomManager::instance.get();
  eng::GameObject* bar = rooms ? rooms->CaseUp.get() : nullptr;
  if (!bar || bar->ChildCount() == 0) return;
  if (auto* button = bar->Child(0)->Get<eng::Button>()) button->interactable = interactable;
}

// Brings in one page and hides the rest. All checks come before Moving is set, because after that
// only the end of the slide or CloseSuper clears it; a return in between would leave the pages
// locked.
void FoodManager::GoToCaseSuper(int i, int n) {
  if (Moving || i < 0 || i >= static_cast<int>(CasesSuper.size())) return;
  eng::GameObject* page = CasesSuper[static_cast<size_t>(i)].get();
  if (!page) return;
  Moving = true;
  for (const eng::ObjectRef& other : CasesSuper) game::SetActive(other, false);
  page->SetActive(true);
  CaseFood = i;
  eng::Vec3 at = page->LocalPosition();
  // The page starts 2000 units left or right of its resting place, keeps its height and slides to
  // x 0.
  page->SetLocalPosition({n == 1 ? -kPageOffStage : kPageOffStage, at.y, 0});
  eng::TweenManager& tweens = GetEngine().Tweens();
  // The callback touches only the static flag, so it holds no pointer to this manager.
  tweens.MoveLocalAxis(page, eng::Axis::X, 0, kSlideTime).SetEase(eng::Ease::OutCubic).OnComplete([] {
    Moving = false;
  });
  if (page->ChildCount() > 0) {
    eng::GameObject* content = page->Child(0);
    // The content starts at nothing and grows from 0.2 s to 0.6 s, so it is still growing when the
    // page stops at 0.4 s and the arrows work again.
    content->SetLocalScale(0);
    tweens.Scale(content, eng::Vec3::One(), kSlideTime).SetEase(eng::Ease::OutCubic).SetDelay(kContentDelay);
  }
  SoundManager::PlayGlobal(kPanelSound, kPanelSoundDelay, 1);
}

void FoodManager::ArrowSuper(int i) {
  SoundManager::PlayGlobal(kArrowSound, 0, 1);
  const int pages = static_cast<int>(CasesSuper.size());
  if (pages == 0) return;
  // The counter moves even when the slide below is dropped.
  if (i == 1) {
    // Wraps at the end: with six pages, 5 is followed by 0. The branch for the previous page wraps
    // from 0 to 5.
    CountSuper = CountSuper + 1 >= pages ? 0 : CountSuper + 1;
    GoToCaseSuper(CountSuper, 1);
  } else if (i == 0) {
    CountSuper = CountSuper - 1 < 0 ? pages - 1 : CountSuper - 1;
    GoToCaseSuper(CountSuper, 0);
  }
}

// Checks the balance and the room in stock first, then pays and adds the item inside one Purchase.
// The row and the falling copy follow only after that has succeeded.
void FoodManager::BuyFood(int i) {
  const Food* food = FoodAt(i);
  PrefsSave* wallet = PrefsSave::instance.get();
  if (!food || !wallet) return;
  // A balance equal to the price is enough; below it nothing happens at all.
  const int64_t balance = food->IsDiamond ? PrefsSave::Diamonds : PrefsSave::Coins;
  eng::GameObject* button = i < static_cast<int>(ListEditor.size()) ? ListEditor[i].get() : nullptr;
  // With a price of 50, a balance of 50 leaves 0 and passes, while 49 gives -1 and is refused. The
  // 64-bit balance keeps the subtraction from overflowing.
  if (balance - food->Price < 0) {
    game::Refuse(button, food->IsDiamond ? "NeedDiamonds" : "NeedCoins", food->Price);
    return;
  }
  // BuyElement cannot raise a count that is already at the maximum, so without this check the
  // player would pay for nothing.
  if (food->HowMuch == std::numeric_limits<int32_t>::max()) {
    game::Refuse(button, "Full");
    return;
  }
  const bool bought = game::Purchase([&] {
    if (food->IsDiamond)
      wallet->AdDiamonds(-food->Price);
    else
      wallet->AdCoins(-food->Price);
    FoodCollection->BuyElement(i);
  });
  if (!bought) {
    // BuyElement may already have raised the count in memory; reloading brings it back in line
    // with the store.
    FoodCollection->SetCount();
    game::Refuse(button, "NotSaved");
    return;
  }
  RebuildRow();
  CreateFallObj(i);
  SoundManager::PlayGlobal(kBuySound, 0, 1);
  if (RoomManager* rooms = RoomManager::instance.get()) rooms->SetTutorialFinish(0);
}

void FoodManager::CreateFallObj(int i) {
  // Each place of the page on screen has its fall point.
  NewValue = i - ItemsPerPage * CaseFood;
  eng::GameObject* container = CaseForFalled.get();
  // Uses the page on screen, not CountSuper, which may have moved on during a slide. With 9 items
  // a page, item 20 on page 2 gives 20 - 18 = 2, the third point. A place without a point only
  // loses the animation; the purchase stands.
  if (!container || NewValue < 0 || NewValue >= static_cast<int>(FallPoints.size())) return;
  eng::GameObject* point = FallPoints[static_cast<size_t>(NewValue)].get();
  const Food* food = FoodAt(i);
  if (!point || !food) return;
  // The copy is made at the fall point to get its starting place, then handed to the container,
  // where EDSuperr finds the copies to remove.
  eng::GameObject* copy = GetEngine().Spawn(FallObject, point);
  copy->SetLocalPosition({});
  copy->SetParent(container, true);
  copy->SetLocalScale(1);
  if (auto* picture = copy->GetInChildren<eng::Image>(true); picture && !food->Spritee.empty())
    picture->sprite = food->Spritee[0];
  eng::TweenManager& tweens = GetEngine().Tweens();
  // Only x and y head for FallTo; the copy keeps its own depth. The punch in scale runs over the
  // same two seconds.
  tweens.Move(copy, {FallTo.x, FallTo.y, copy->Position().z}, kFallTime).SetEase(Curv);
  tweens.Scale(copy, eng::Vec3::One() * kFallPunch, kFallTime).SetEase(eng::Ease::Punch);
  FallObj = copy;
}

// Expects child 0 of each button to be the price tag, with the number, the coin sign and the
// diamond sign as its children 0, 1 and 2. Buttons without that layout or without a catalogue
// entry are left as they are.
void FoodManager::SetPrices() {
  for (size_t k = 0; k < ListEditor.size(); ++k) {
    eng::GameObject* button = ListEditor[k].get();
    const Food* food = FoodAt(static_cast<int>(k));
    if (!button || !food || button->ChildCount() == 0) continue;
    eng::GameObject* tag = button->Child(0);
    if (tag->ChildCount() < 3) continue;
    if (auto* price = tag->Child(0)->Get<eng::Text>()) {
      price->text = std::to_string(food->Price);
      price->align = eng::TextAlign::Center;
    }
    tag->Child(1)->SetActive(!food->IsDiamond);
    tag->Child(2)->SetActive(food->IsDiamond);
  }
}
