#include "rooms/bedroom/bedroom_control.h"

#include <string>

#include "character/character_controll.h"
#include "character/punch_control.h"
#include "engine/animation/animator.h"
#include "engine/statics.h"
#include "house/house_notes.h"
#include "house/house_state.h"
#include "house/room_manager.h"
#include "house/tutorial_manager.h"
#include "services/ads.h"
#include "services/enum_control.h"
#include "services/instance.h"
#include "services/sound_manager.h"
#include "state/prefs_save.h"
#include "state/value_manager.h"

eng::Ref<BedroomControl> BedroomControl::instance;

namespace {

eng::StaticReset reset{[] { BedroomControl::instance = {}; }};

constexpr int kKitchenMeter = 1;
constexpr int kBedroomMeter = 3;
constexpr int kBedroomRoom = 3;
constexpr int kBathroomMeter = 2;
constexpr float kHungryAtMost = 20;       // kitchen meter: too hungry to sleep on
constexpr float kToiletAtMost = 20;       // bathroom meter: needs the toilet before sleeping
constexpr float kFullyRested = 100;       // bedroom meter: not sleepy
constexpr float kRestedAbove = 50;        // bedroom meter: rested enough to wake
constexpr float kSkipBelow = 20;          // bedroom meter: the skip button is offered below this
constexpr float kWakeUpOptionBelow = 50;  // bedroom meter: the wake-up items are offered below this
constexpr float kSkipReward = 50;         // bedroom meter points of a watched skip video
constexpr double kTapDelay = 0.1;         // seconds (scaled) between the tap and the view
constexpr int32_t kBedroomColliders = 2;  // the pet's touch gate in the bedroom: head only
constexpr int kInnerViewStep = 10;
constexpr size_t kLightOn = 0, kLightOff = 1;

CharacterControll* Pet() {
  RoomManager* rooms = RoomManager::instance.get();
  return rooms ? rooms->Main.get() : nullptr;
}

// Why the pet will not sleep, for a pet that just refused to.
const char* SleepRefusal() {
  if (game::Meter(kKitchenMeter) <= kHungryAtMost) return "TooHungry";
  if (game::Meter(kBathroomMeter) <= kToiletAtMost) return "NeedsToilet";
  if (game::Meter(kBedroomMeter) >= kFullyRested) return "NotSleepy";
  return "";
}

}  // namespace

void BedroomControl::OnCreate() {
  if (game::Register(instance, this)) game::Register(BedroomPort::slot, this);
}

void BedroomControl::OnActivate() {
  GoToRoomDirect(1);
  SetImg(ValueManager::IsSleeping ? 0 : 1);
  EDWakeUpPanel(0);
  PunchControl::AllColliders = kBedroomColliders;
}

void BedroomControl::OnDeactivate() {
  EDWakeUpPanel(0);
}

// Only the bed's tap opens the inner view; entering and leaving the room close it.
void BedroomControl::GoToRoom(int) {
  SoundManager::PlayGlobal(0, 0, 1);
  StartRoutine(RoomRoutine(true));
}

void BedroomControl::GoToRoomDirect(int) {
  ShowInnerView(false);
  StartRoutine(RoomRoutine(false));
}

void BedroomControl::CloseInnerView() {
  SoundManager::PlayGlobal(0, 0, 1);
  ShowInnerView(false);
  EnumControl::CurrectState = EnumControl::What::None;
  CharacterControll::IsInsideBedroom = false;
  if (CharacterControll* pet = Pet(); pet && !ValueManager::IsSleeping) pet->CheckIddleState(false);
}

void BedroomControl::ShowInnerView(bool shown) {
  if (Rooms.size() > 1) game::SetActive(Rooms[1], shown);
  game::SetActive(BackBttn, shown);
  game::SetActive(RoomControls, !shown);
  in_bed_ = false;
}

eng::Routine BedroomControl::RoomRoutine(bool with_delay) {
  co_await eng::EndOfFrame{};
  if (with_delay) {
    co_await eng::Wait(kTapDelay);
    // Shown before the pet's idle is chosen: it reads which view is shown.
    ShowInnerView(true);
  }
  PunchControl::AllColliders = kBedroomColliders;
  CharacterControll::IsInsideBedroom = true;
  CharacterControll* pet = Pet();
  if (ValueManager::IsSleeping) {
    if (pet && (game::Meter(kKitchenMeter) <= kHungryAtMost || game::Meter(kBedroomMeter) > kRestedAbove))
      pet->CheckIddleState(true);
    CheckBttnSkip();
  } else if (pet) {
    pet->CheckIddleState(false);
  }
  // Only the inner view's opening is the tutorial's step: the direct way back to the room view is not.
  if (with_delay && game::TutorialFlag() == 0) TutorialManager::GoTo(kInnerViewStep);
}

void BedroomControl::LightSwitch() {
  ValueManager* meters = ValueManager::instance.get();
  if (!meters) return;
  const bool was_awake = !ValueManager::IsSleeping;
  meters->Toggle();
  // A pet that cannot sleep gets up and switches the light back on itself: say why.
  CharacterControll* pet = Pet();
  if (was_awake && ValueManager::IsSleeping && pet && pet->CurrentState(0) == "Light_On")
    game::Refuse(ImgToogle ? &ImgToogle->Object() : nullptr, SleepRefusal());
}

void BedroomControl::SetImg(int i) {
  eng::Image* image = ImgToogle.get();
  const size_t look = i == 1 ? kLightOn : kLightOff;
  if (image && look < LightSp.size()) image->sprite = LightSp[look];
  game::SetActive(Blanket, i != 1);
  // A pet that really sleeps here lies in its bed: the close-up shows it tucked in until it wakes (one
  // that cannot sleep gets up again, "Light_On", and stays in the room's view).
  CharacterControll* pet = Pet();
  const bool opened_by_tap = Rooms.size() > 1 && game::IsShown(Rooms[1]) && !in_bed_;  // stays open
  if (i != 1 && !opened_by_tap && PrefsSave::LastRoom == kBedroomRoom && pet &&
      pet->CurrentState(0) != "Light_On") {
    ShowInnerView(true);
    game::SetActive(BackBttn, false);  // the light switch and the room buttons lead out
    in_bed_ = true;
  } else if (i == 1 && in_bed_) {
    ShowInnerView(false);
  }
  if (i == 1)
    game::SetActive(WakeUpOptionBttn, false);
  else if (game::Meter(kBedroomMeter) < kWakeUpOptionBelow)
    game::SetActive(WakeUpOptionBttn, true);
}

void BedroomControl::CheckBttnSkip() {
  game::SetActive(SkipBttn,
                  Ads::IHaveWW && game::Meter(kBedroomMeter) < kSkipBelow && game::TutorialFlag() == 1);
}

void BedroomControl::EDWakeUpPanel(int i) {
  CloseState();
  if (i == 1) {
    if (!PrefsSave::EnabledAssets) game::SetActive(WakeUpPanel, true);
    return;
  }
  PrefsSave::EnabledAssets = false;
  game::SetActive(WakeUpPanel, false);
}

void BedroomControl::GoToState(int i) {
  if (ValueManager* meters = ValueManager::instance.get()) meters->Toggle();
  EDWakeUpPanel(0);
  if (i >= 0 && i < static_cast<int>(ListOfElements.size())) {
    if (eng::GameObject* item = ListOfElements[i].get()) {
      item->SetActive(true);
      if (auto* anim = item->Get<eng::Animator>()) anim->Restart();
    }
  }
  if (CharacterControll* pet = Pet())
    if (eng::Animator* anim = pet->Anim.get()) anim->CrossFade("WakeUp" + std::to_string(i), 0, 0);
  // Held until the pet's wake-up clip ends and closes the panel (CharacterControll::DisableAssetsWakeUp).
  PrefsSave::EnabledAssets = true;
}

void BedroomControl::CloseState() {
  for (const eng::ObjectRef& item : ListOfElements) game::SetActive(item, false);
}

void BedroomControl::SkipSleep() {
  SoundManager::PlayGlobal(0, 0, 1);
  Ads::ShowVideo("SkipSleep");
  game::SetActive(SkipBttn, false);
}

void BedroomControl::CollectSkipSleep() {
  ValueManager* meters = ValueManager::instance.get();
  if (!meters) return;
  meters->AddToRoomx(kSkipReward, kBedroomMeter);
  // The video may end after the pet has woken by itself: switching then would put it back to sleep.
  if (ValueManager::IsSleeping) meters->Toggle();
}
