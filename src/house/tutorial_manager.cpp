#include "house/tutorial_manager.h"

#include "engine/statics.h"
#include "engine/store/pref_store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "house/room_manager.h"
#include "house/tutorial_hint.h"
#include "rooms/bathroom/bathroom.h"
#include "rooms/bathroom/teeth_manager.h"
#include "rooms/bathroom/toilet.h"
#include "rooms/bedroom/bedroom_control.h"
#include "rooms/kitchen/food_manager.h"
#include "rooms/kitchen/food_scriptable.h"
#include "services/ads.h"
#include "services/instance.h"
#include "services/sound_manager.h"
#include "state/level_manager.h"
#include "state/prefs_save.h"
#include "state/value_manager.h"

eng::Ref<TutorialManager> TutorialManager::instance;
int32_t TutorialManager::TuTCount = 0;

namespace {

eng::StaticReset reset{[] {
  TutorialManager::instance = {};
  TutorialManager::TuTCount = 0;
}};

constexpr int kNoHintStep = -1;       // the teeth scene is open
constexpr int kAsleepStep = 11;       // the pet has been put to bed
constexpr double kHintDelay = 0.2;    // seconds (scaled) between two steps' hints
constexpr double kRevealDelay = 0.5;  // seconds (scaled) between emptying a need and revealing its control
constexpr double kAsleepLength = 8;   // seconds (scaled) the pet sleeps before the tutorial ends
constexpr float kEmpty = -100, kHalf = 50;
constexpr int kMeterCount = 4;
constexpr int kFirstFood = 0;  // the food kind a new player is given to feed

// The meter each rule empties (and the control it reveals), by step; -1: no rule.
int RuleMeter(int step) {
  switch (step) {
    case 0:
      return 0;
    case 1:
      return 1;
    case 3:
      return 2;
    case 8:
      return 3;
    default:
      return -1;
  }
}

void ShowLightSwitch(BedroomControl* bedroom, bool shown) {
  if (eng::Image* image = bedroom ? bedroom->ImgToogle.get() : nullptr) image->Object().SetActive(shown);
}

}  // namespace

void TutorialManager::OnCreate() {
  if (!game::Register(instance, this))
    Object().GetEngine().Remove(&Object());
  else
    game::Register(TutorialPort::slot, this);
}

void TutorialManager::OnActivate() {
  if (instance.get() != this) return;
  for (const auto& part : HUD) ShowPart(part.get(), false, false);
  for (const auto& part : OtherHUD) ShowPart(part.get(), false, false);
  // Step 0 is in the living room; a start after a kill may have restored another room.
  if (RoomManager* rooms = RoomManager::instance.get(); rooms && PrefsSave::LastRoom != 0) rooms->GoToRoom(0);
  GoTo(0);
}

void TutorialManager::ShowPart(eng::CanvasGroup* part, bool shown, bool interactable) {
  if (!part) return;
  part->alpha = shown ? 1.f : 0.f;
  part->interactable = interactable;
  part->blocks_raycasts = interactable;
}

void TutorialManager::GoTo(int i) {
  TutorialManager* t = instance.get();
  if (!t || t->ended_) return;
  t->StopAllRoutines();
  t->StartRoutine(t->WaitGoTo(i));
}

void TutorialManager::HideHints() {
  for (const eng::ObjectRef& hint : ListOfTuts) game::SetActive(hint, false);
  shown_ = -1;
}

eng::Routine TutorialManager::WaitGoTo(int i) {
  if (i != kNoHintStep && i != kAsleepStep) TuTCount = i;
  HideHints();
  co_await eng::Wait(kHintDelay);
  if (i == kNoHintStep) co_return;
  if (i == kAsleepStep) {
    co_await SleepThenEnd();
    co_return;
  }
  if (i >= 0 && i < static_cast<int>(ListOfTuts.size())) {
    game::SetActive(ListOfTuts[i], true);
    shown_ = i;
  }
  SetRules(i);
}

eng::Routine TutorialManager::SleepThenEnd() {
  BedroomControl* bedroom = BedroomControl::instance.get();
  ShowLightSwitch(bedroom, false);
  co_await eng::Wait(kAsleepLength);
  SkipTut();
}

void TutorialManager::SetRules(int i) {
  StartRoutine(SetRuless(i));
}

eng::Routine TutorialManager::SetRuless(int i) {
  const int m = RuleMeter(i);
  if (m < 0) co_return;
  for (const auto& part : HUD)
    if (eng::CanvasGroup* g = part.get()) ShowPart(g, g->alpha > 0, false);
  if (ValueManager* meters = ValueManager::instance.get()) meters->AddToRoomx(kEmpty, m);
  if (i == 1 && FoodManager::instance && FoodManager::instance->FoodCollection) {
    FoodManager::instance->FoodCollection->BuyElement(kFirstFood);
    FoodManager::CheckFood();
  }
  co_await eng::Wait(kRevealDelay);
  if (m < static_cast<int>(HUD.size())) ShowPart(HUD[m].get(), true, true);
}

TutorialHint* TutorialManager::ShownHint() const {
  if (shown_ < 0 || shown_ >= static_cast<int>(ListOfTuts.size())) return nullptr;
  eng::GameObject* hint = ListOfTuts[shown_].get();
  return hint ? hint->Get<TutorialHint>() : nullptr;
}

eng::GameObject* TutorialManager::Target() {
  TutorialHint* hint = instance ? instance->ShownHint() : nullptr;
  return hint ? hint->Marked() : nullptr;
}

std::string TutorialManager::DropOn() {
  TutorialHint* hint = instance ? instance->ShownHint() : nullptr;
  return hint ? hint->DropOn() : std::string();
}

void TutorialManager::CloseOpenScene() {
  eng::Engine& e = GetEngine();
  if (e.IsSceneLoaded("Teeths")) {
    TeethManager::Unload();
  } else if (e.IsSceneLoaded("Toilet")) {
    if (eng::GameObject* o = e.Find("ToiletControl"))
      if (Toilet* toilet = o->Get<Toilet>()) toilet->Unload();
  } else if (e.IsSceneLoaded("Bathroom")) {
    Bathroom::Unload(0);
  }
}

// Ends the tutorial in the order the house relies on. Three mends: the step count goes back to 0 (a
// skip at step 4 would leave the toilet open at any meter), the light switch shows again (a skip
// during the pet's sleep would leave it hidden), and the living room is shown, not only stored.
void TutorialManager::SkipTut() {
  if (ended_) return;
  eng::Engine& e = GetEngine();
  SoundManager::PlayGlobal(0, 0, 1);
  CloseOpenScene();
  ended_ = true;
  StopAllRoutines();
  HideHints();
  e.Prefs().SetInt("IsTutorial", 1);
  e.Prefs().Save();
  if (ValueManager* meters = ValueManager::instance.get()) {
    if (ValueManager::IsSleeping) {
      if (BedroomControl* bedroom = BedroomControl::instance.get()) bedroom->GoToRoomDirect(0);
      meters->Toggle();
    }
    for (int m = 0; m < kMeterCount; ++m) {
      meters->AddToRoomx(kEmpty, m);
      meters->AddToRoomx(kHalf, m);
    }
  }
  if (LevelManager::LevelFloat < 100)
    if (LevelManager* level = LevelManager::instance.get()) level->AdToLevelFloat(100);
  for (const auto& part : HUD) ShowPart(part.get(), true, true);
  for (const auto& part : OtherHUD) ShowPart(part.get(), true, true);
  Ads::CallTimerForBack();
  TuTCount = 0;
  ShowLightSwitch(BedroomControl::instance.get(), true);
  PrefsSave::LastRoom = 0;
  if (RoomManager* rooms = RoomManager::instance.get()) rooms->GoToRoom(0);
  if (eng::GameObject* lights = Lights.get()) e.Remove(lights);
  e.Remove(&Object());
}

std::span<const eng::MessageEntry> TutorialManager::Messages() const {
  static const eng::MessageEntry entries[] = {
      {"GoTo", [](eng::Component&, const eng::MessageArg& a) { TutorialManager::GoTo(eng::ArgInt(a)); }},
      eng::Message("SkipTut", &TutorialManager::SkipTut),
  };
  return entries;
}
