// The rating panel, the exit panel and the sleep potion offer.
#include "character/character_controll.h"
#include "engine/store/save_store.h"
#include "engine/ui/text.h"
#include "house/house_notes.h"
#include "house/house_state.h"
#include "house/room_manager.h"
#include "screens/ui_manager.h"
#include "services/ads.h"
#include "services/enum_control.h"
#include "services/instance.h"
#include "services/sound_manager.h"
#include "state/prefs_save.h"
#include "state/purchase.h"
#include "state/room_value.h"
#include "state/value_manager.h"

namespace {
// Index of the bedroom entry in RoomValues, and the meter number handed to RaiseMeter; the offer
// and the reward must use the same one.
constexpr int kBedroomMeter = 3;
}  // namespace

// --- rating ----------------------------------------------------------------------------------------------

void UIManager::EDRate(int i) {
  // Closing is handled before the sleep check, so a panel already open can still be closed while
  // the pet sleeps.
  if (i == 0) {
    StartRoutine(CloseRate());
    return;
  }
  if (ValueManager::IsSleeping) return;
  OpenPanel(RatePanel, true);
}

eng::Routine UIManager::CloseRate() {
  // The house stays held a moment longer, so the tap that closed it reaches nothing below.
  EnumControl::CurrectState = EnumControl::What::UI;
  co_await ClosePanel(RatePanel, true, 0.1);
}

// Now and never both store 1 in "rate", which keeps CallRate from starting its count again; later
// stores 0. Whatever the answer, the panel closes through EDRate(0).
void UIManager::RateIt(int i) {
  eng::SaveStore& saves = GetEngine().Saves();
  if (i == 0) {
    Ads::RateIt();
    saves.Save("rate", 1);
  } else {
    saves.Save("rate", i == 2 ? 1 : 0);
  }
  EDRate(0);
  SoundManager::PlayGlobal(5);
}

// --- exit ------------------------------------------------------------------------------------------------

void UIManager::Exit(int i) {
  if (i == 0) {
    StartRoutine(ClosePanel(ExitPanel, true, 0));
    return;
  }
  RoomManager* rooms = RoomManager::instance.get();
  // The app has to be chosen before the label is filled, because the label and the logged name
  // both read RoomManager::App.
  if (rooms) rooms->ChoosePromoApp();
  if (eng::Text* name = ExitAppName.get()) name->text = RoomManager::App;
  OpenPanel(ExitPanel, true);
  Ads::Flurry2("DisplayPromoAppExit ", rooms ? rooms->App : std::string());
}

// The phone's game goes to the background; it does not quit.
void UIManager::AppQuitAppQuit() {
  // The house is freed by hand and the panel hidden at once, without ClosePanel's wait, so the
  // player comes back to a house that takes touches.
  EnumControl::CurrectState = EnumControl::What::None;
  InUI = false;
  game::SetActive(ExitPanel, false);
  Ads::MoveToBack();
}

// --- the sleep potion ------------------------------------------------------------------------------------

void UIManager::CheckPotionButton() {
  UIManager* hub = instance.get();
  ValueManager* meters = ValueManager::instance.get();
  // Index 3 needs at least four meters; with fewer, the offer is left as it stands.
  if (!hub || !meters || meters->RoomValues.size() <= kBedroomMeter) return;
  eng::GameObject* coins = hub->CaseWhatPotion[0].get();
  eng::GameObject* group = coins ? coins->Parent() : nullptr;
  if (!group) return;
  // Not in the first run: no panel opens over the step tutorial, whose last step puts the pet to bed.
  const bool offered = game::TutorialFlag() == 1 && meters->RoomValues[kBedroomMeter].Valuee <= kPotionBelow;
  group->SetActive(offered);
  if (!offered) return;
  game::SetActive(hub->CaseWhatPotion[0], !Ads::IHaveWW);
  game::SetActive(hub->CaseWhatPotion[1], Ads::IHaveWW);
}

// The video branch pays nothing here. CollectPotion arrives later as a message, once
// Ads::VideoEndedGood reports the video that was asked for.
void UIManager::AdSleepPotion(int i) {
  if (i == 0) {
    Ads::ShowVideo("SleepPotionAd");
    return;
  }
  // With 100 coins the difference is -50, so the refusal names 50 missing coins; exactly 150
  // leaves 0 and goes through.
  if (PrefsSave::Coins - kPotionPrice < 0) {
    game::Refuse(CaseWhatPotion[0].get(), "NeedCoins", kPotionPrice - PrefsSave::Coins);
    return;
  }
  bool paid = game::Purchase([] {
    if (PrefsSave* wallet = PrefsSave::instance.get()) wallet->AdCoins(-kPotionPrice);
  });
  // The potion is given only after the purchase reports success; a failed one ends here with the
  // meter untouched.
  if (!paid) {
    game::Refuse(CaseWhatPotion[0].get(), "NotSaved");
    return;
  }
  CollectPotion();
}

// Shared end of both ways to pay, so it checks no price itself. Hiding the group takes the offer
// away until CheckPotionButton judges the meter again.
void UIManager::CollectPotion() {
  game::RaiseMeter(kBedroomMeter, kPotionSleep);
  if (eng::GameObject* coins = CaseWhatPotion[0].get())
    if (eng::GameObject* group = coins->Parent()) group->SetActive(false);
  CreateParticlePotion();
  if (RoomManager* rooms = RoomManager::instance.get())
    if (CharacterControll* pet = rooms->Main.get()) pet->PlayAnim("Potion", 0, 0, 0);
  SoundManager::PlayGlobal(19);
}

void UIManager::CreateParticlePotion() {
  if (PrefabPotionEff) GetEngine().Spawn(PrefabPotionEff);
}
