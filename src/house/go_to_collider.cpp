#include "house/go_to_collider.h"

#include "character/sound_manager.h"
#include "engine/statics.h"
#include "host/ads.h"
#include "house/enum_control.h"
#include "house/house_state.h"
#include "house/room_manager.h"
#include "house/screen_helpers.h"
#include "house/tutorial_manager.h"
#include "rooms/bedroom/bedroom_control.h"
#include "rooms/kitchen/food_manager.h"
#include "screens/ui_manager.h"
#include "state/value_manager.h"

bool GoToCollider::clicked = false;

namespace {
eng::StaticReset reset{[] { GoToCollider::clicked = false; }};

constexpr int kBathroomMeter = 2;
constexpr float kToiletNeed = 20;  // the toilet opens at a bathroom meter of this or less
constexpr double kTapWait = 0.4;   // seconds (scaled) between the tap and going there

// The tutorial steps at which the toilet and the bath open although the first run is not finished.
constexpr int kToiletStep = 4;
constexpr int kBathStep = 5;
constexpr int kBedroomStep = 9;
}  // namespace

bool GoToCollider::Allowed() const {
  const bool awake = !ValueManager::IsSleeping;
  const bool finished = game::TutorialFlag() == 1;
  if (Scene == "Toilet")
    return awake && ((finished && game::Meter(kBathroomMeter) <= kToiletNeed) ||
                     TutorialManager::TuTCount == kToiletStep);
  if (Scene == "Bathroom") return awake && (finished || TutorialManager::TuTCount == kBathStep);
  if (Scene == "Wardrobe") return awake && finished;
  // The teeth scene poses the pet at the mirror; asleep it stays in bed, out of sight.
  if (Scene == "Teeths") return awake;
  return true;
}

void GoToCollider::OnRelease(const eng::Touch& touch) {
  if (!touch.over) return;
  if (UIManager::InUI || clicked || EnumControl::CurrectState != EnumControl::What::None) return;
  if (!Allowed()) return;
  Feedback();
  StartRoutine(WaitSec());
  clicked = true;
  handling_ = true;
  SoundManager::PlayGlobal(5);
}

void GoToCollider::Feedback() {
  if (Scene == "Supermarket" || Scene == "MiniGames") {
    game::PunchScale(&Object(), {1.2f, 1.2f, 1.2f}, 0.6);
  } else if (Scene == "Gift" || Scene == "Bedroom2" || Scene == "Wardrobe" ||
             !GetEngine().IsSceneLoaded(Scene)) {
    game::PunchScale(&Object(), {1.02f, 1.01f, 1}, 1.0);
    EnumControl::CurrectState = EnumControl::What::OtherRoom;
  }
}

void GoToCollider::OnDeactivate() {
  if (!handling_) return;
  handling_ = false;
  clicked = false;
}

eng::Routine GoToCollider::WaitSec() {
  co_await eng::Wait(kTapWait);
  const bool finished = game::TutorialFlag() == 1;
  if (Scene == "Bedroom2") {
    if ((finished || TutorialManager::TuTCount == kBedroomStep) && BedroomControl::instance) {
      BedroomControl::instance->GoToRoom(1);
      SoundManager::PlayGlobal(8, 0, 0.6f);
    }
  } else if (Scene == "Gift") {
    Ads::ShowVideo("Gift");
    SoundManager::PlayGlobal(0);
    RoomManager::instance->DisableGift();
  } else if (Scene == "Wardrobe") {
    if (!ValueManager::IsSleeping && finished) {
      RoomManager& rooms = *RoomManager::instance;
      rooms.SetTutorialFinish(0);
      rooms.GoToRoom(4);
      rooms.GoToArrang(1);
      SoundManager::PlayGlobal(10, 0, 0.6f);
    }
  } else if (Scene == "Supermarket" || Scene == "Supermarket2") {
    if (finished) FoodManager::EDSuper(1);
  } else if (Scene == "MiniGames") {
    if (finished && UIManager::instance) UIManager::instance->MiniGameED(1);
  } else if (!GetEngine().IsSceneLoaded(Scene)) {
    GetEngine().LoadScene(Scene, eng::LoadMode::Additive);
  }
  handling_ = false;
  clicked = false;
}
