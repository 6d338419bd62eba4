/*
 * Runs one opening of the wheel from draw to payment. SpinnerED(1) resets the panel and draws the
 * sector, SpinIt starts the spin, and WaitSpin hands over to Collect, which turns the sector into
 * an index of ListWhatGet and pays inside one game::Purchase. WhatCollect carries the draw between
 * these steps and changes meaning in Collect, from sector to prize index. A spin won on the task
 * board comes in through SpinForTask, which waits until the house is free; its stored mark is
 * deleted in the same commit as the payment.
 */
#include "rewards/spinner_control.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/statics.h"
#include "engine/store/save_store.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rooms/kitchen/food_scriptable.h"
#include "screens/ui_manager.h"
#include "services/enum_control.h"
#include "services/instance.h"
#include "services/sound_manager.h"
#include "state/prefs_save.h"
#include "state/purchase.h"

eng::Ref<SpinnerControl> SpinnerControl::instance;
int32_t SpinnerControl::WhatCollect = 0;

namespace {

eng::StaticReset reset{[] {
  SpinnerControl::instance = {};
  SpinnerControl::WhatCollect = 0;
}};

constexpr int kSectors = 8;
constexpr float kSectorDegrees = 45;
constexpr int kDrawBound = 70;  // 0..69 / 10: sectors 0..6, one in seven each; sector 7 never
constexpr int kPrizeSound = 16, kSpinSound = 15;
constexpr int kFeastBox = 37;  // the one food with a picture of its own
constexpr int kWardStars = 10;
constexpr double kCloseWait = 0.7;
constexpr double kBeforeSpin = 0.15;
constexpr float kSlowestSpeed = 0.1f;
constexpr double kSlowDown = 2;
// The payment falls 1.4 + 0.4 = 1.8 s after the wheel starts, while the 2 s slowdown is in its
// last moments. kAfterPay has to cover the longest prize tween in ShowPrize.
constexpr double kBeforeSound = 1.4, kBeforePay = 0.4, kAfterPay = 1.1;
constexpr float kFloatHeight = 1200;  // canvas units the prize floats up to

enum Kind { kCoins = 0, kDiamonds = 1, kFood = 2 };
// Indexes into ListOfSprites, so the order here must match that list. ShowPrize skips an index the
// list lacks and keeps the old picture.
enum Picture { kCoinPicture = 0, kDiamondPicture = 1, kFeastPicture = 2, kFoodPicture = 3 };

}  // namespace

void SpinnerControl::OnCreate() {
  game::RegisterOrRemoveObject(instance, this);
}

// 1 opens the wheel, any other value closes it. A close asked for while one is running is ignored,
// so the exit is not started twice.
void SpinnerControl::SpinnerED(int i) {
  if (i != 1) {
    if (!close_) close_ = StartRoutine(Close());
    return;
  }
  // Opening again while it closes keeps it open.
  if (close_) StopRoutine(close_);
  // Zeroed by hand because a stopped Close() does not reach its own last line; with a stale id the
  // next close request would be ignored.
  close_ = 0;
  spun_ = false;
  // Cleared at each opening, so WaitForHouse must set it after its SpinnerED(1) call. A wheel
  // opened any other way pays its prize and leaves the pending spin stored.
  for_task_ = false;
  EnumControl::CurrectState = EnumControl::What::UI;
  UIManager::InUI = true;
  game::SetActive(SpinnerPanel, true);
  if (eng::GameObject* panel = SpinnerPanel.get())
    if (auto* anim = panel->Get<eng::Animator>()) anim->Play("Enter");
  game::SetActive(SpinBttn, true);
  game::SetActive(Particle, false);
  ResetPrizeDisplay();
  if (eng::Animator* wheel = Rotate.get()) {
    // A spin tweens the speed down to 0.1; without this the next "Enter" would play at that crawl.
    wheel->speed = 1;
    wheel->Play("Enter");
  }
  if (eng::GameObject* turn = RotateControl.get()) turn->SetLocalEuler({0, 0, 0});
  SetRotateControl();
}

// Requests that arrive while one is already waiting for the house are merged into it, so the panel
// is not opened twice for one pending spin.
void SpinnerControl::SpinForTask() {
  SpinnerControl* wheel = instance.get();
  if (!wheel || wheel->task_waiting_) return;
  wheel->task_waiting_ = true;
  wheel->StartRoutine(wheel->WaitForHouse());
}

eng::Routine SpinnerControl::WaitForHouse() {
  while (!UIManager::HouseFree()) co_await eng::Wait(UIManager::kFreeCheck);
  task_waiting_ = false;
  SpinnerED(1);
  for_task_ = true;
}

void SpinnerControl::SetRotateControl() {
  // The upper bound is excluded: a draw of 34 gives 34 / 10 = sector 3, and the wheel's parent is
  // turned by 3 * 45 = 135 degrees.
  WhatCollect = GetEngine().Rng().Range(0, kDrawBound) / 10;
  if (eng::GameObject* turn = RotateControl.get())
    turn->SetLocalEuler({0, 0, static_cast<float>(WhatCollect) * kSectorDegrees});
}

// The house stays marked as in UI until the exit has had its 0.7 s, so nothing that waits for InUI
// starts over a panel still on screen.
eng::Routine SpinnerControl::Close() {
  if (eng::GameObject* panel = SpinnerPanel.get())
    if (auto* anim = panel->Get<eng::Animator>()) anim->Play("Exit");
  co_await eng::Wait(kCloseWait);
  game::SetActive(SpinnerPanel, false);
  EnumControl::CurrectState = EnumControl::What::None;
  UIManager::InUI = false;
  close_ = 0;
}

void SpinnerControl::SpinIt() {
  if (spun_) return;  // a second tap before the button hides
  spun_ = true;
  StartRoutine(WaitSpin());
}

eng::Routine SpinnerControl::WaitSpin() {
  co_await eng::Wait(kBeforeSpin);
  game::SetActive(SpinBttn, false);
  SoundManager::PlayGlobal(kSpinSound);
  if (eng::Animator* wheel = Rotate.get()) {
    wheel->Play("Loop");
    // The tween runs for 2 s and looks the animator up again at each step, so a wheel removed
    // meanwhile is skipped instead of being reached through a dead pointer.
    eng::Ref<eng::Animator> slowing(wheel);
    GetEngine().Tweens().Value(&wheel->Object(), wheel->speed, kSlowestSpeed, kSlowDown, [slowing](float v) {
      if (eng::Animator* w = slowing.get()) w->speed = v;
    });
  }
  // The prize has its own routine: neither a close nor a new opening stops a payment under way.
  StartRoutine(Collect());
}

eng::Routine SpinnerControl::Collect() {
  game::SetActive(CaseInFloat, true);
  // The prize list lies one step behind the sectors: sector 3 pays ListWhatGet[2], and sector 0
  // wraps round to ListWhatGet[7]. Since sector 7 is not drawn, entry 6 does not come up.
  WhatCollect = WhatCollect - 1 < 0 ? kSectors - 1 : WhatCollect - 1;
  co_await eng::Wait(kBeforeSound);
  SoundManager::PlayGlobal(kPrizeSound);
  co_await eng::Wait(kBeforePay);
  // The prize and the end of a pending task spin are one commit: a kill pays neither or both.
  const bool task_spin = for_task_;
  for_task_ = false;
  game::Purchase([&] {
    if (WhatCollect >= 0 && WhatCollect < static_cast<int32_t>(ListWhatGet.size()))
      ShowPrize(ListWhatGet[WhatCollect]);
    if (task_spin) GetEngine().Saves().DeleteKey(kPendingSpinKey);
  });
  game::SetActive(Particle, true);
  if (eng::GameObject* effect = Particle.get())
    if (auto* anim = effect->Get<eng::Animator>()) anim->Restart();
  co_await eng::Wait(kAfterPay);
  ResetPrizeDisplay();
}

// Called inside the commit of Collect. The payout stands before the test for a display, so a
// missing prize object costs the player only the show.
void SpinnerControl::ShowPrize(const Collection& prize) {
  eng::GameObject* display = CaseInFloat.get();
  eng::Image* picture = display && display->ChildCount() > 0 ? display->Child(0)->Get<eng::Image>() : nullptr;
  eng::Text* label = display && display->ChildCount() > 1 ? display->Child(1)->Get<eng::Text>() : nullptr;
  auto set_picture = [&](size_t i) {
    if (picture && i < ListOfSprites.size()) picture->sprite = ListOfSprites[i];
  };
  PrefsSave* wallet = PrefsSave::instance.get();
  eng::TweenManager& tweens = GetEngine().Tweens();
  switch (prize.What) {
    case kCoins:
    case kDiamonds:
      if (wallet) prize.What == kCoins ? wallet->AdCoins(prize.HowMuch) : wallet->AdDiamonds(prize.HowMuch);
      set_picture(prize.What == kCoins ? kCoinPicture : kDiamondPicture);
      if (label) label->text = std::to_string(prize.HowMuch);
      if (!display) return;
      tweens.Scale(display, {1, 1, 1}, 0.3).SetEase(eng::Ease::InOutCubic);
      // Waits until the 0.3 s growth is over. The move ends at 0.5 + 0.6 = 1.1 s, exactly when
      // Collect resets the display after kAfterPay, so a longer tween here needs a longer
      // kAfterPay.
      tweens.MoveLocalAxis(display, eng::Axis::Y, kFloatHeight, 0.6).SetDelay(0.5);
      tweens.Scale(display, {0, 0, 0}, 0.4).SetDelay(0.5);
      return;
    case kFood:
      CollectFood(prize.HowMuch);
      set_picture(prize.HowMuch == kFeastBox ? kFeastPicture : kFoodPicture);
      if (label) label->text.clear();
      if (!display) return;
      tweens.Scale(display, {1.5f, 1.5f, 1.5f}, 0.3).SetEase(eng::Ease::InOutBack);
      // Ends at 0.8 + 0.2 = 1.0 s, just inside kAfterPay.
      tweens.Scale(display, {0, 0, 0}, 0.2).SetDelay(0.8);
      return;
    default:
      return;  // a sector of nothing
  }
}

void SpinnerControl::ResetPrizeDisplay() {
  eng::GameObject* display = CaseInFloat.get();
  if (!display) return;
  // Killed first, since a prize tween still running would overwrite the scale and position set
  // below.
  GetEngine().Tweens().Kill(display);
  display->SetLocalScale(0);
  display->SetLocalPosition({0, 0, 0});
  display->SetActive(false);
}

void SpinnerControl::CollectFood(int i) {
  if (FoodCollection) FoodCollection->BuyElement(i);
}

void SpinnerControl::CollectWard() {
  if (PrefsSave* wallet = PrefsSave::instance.get()) wallet->AdStars(kWardStars);
}

std::span<const eng::MessageEntry> SpinnerControl::Messages() const {
  static const eng::MessageEntry entries[] = {
      eng::Message("SpinnerED", &SpinnerControl::SpinnerED),
      eng::Message("SpinIt", &SpinnerControl::SpinIt),
      eng::Message("CollectFood", &SpinnerControl::CollectFood),
      eng::Message("CollectWard", &SpinnerControl::CollectWard),
  };
  return entries;
}
