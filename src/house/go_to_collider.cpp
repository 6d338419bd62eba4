#include "house/go_to_collider.h"

#include <optional>

#include "engine/statics.h"
#include "house/house_notes.h"
#include "house/house_state.h"
#include "house/room_manager.h"
#include "house/tutorial_manager.h"
#include "rooms/bedroom/bedroom_control.h"
#include "rooms/kitchen/food_manager.h"
#include "screens/ui_manager.h"
#include "services/ads.h"
#include "services/enum_control.h"
#include "services/screen_helpers.h"
#include "services/sound_manager.h"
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

std::optional<std::string> GoToCollider::Refusal() const {
  const bool asleep = ValueManager::IsSleeping;
  const bool finished = game::TutorialFlag() == 1;
  const bool sleeps_here =
      Scene == "Toilet" || Scene == "Bathroom" || Scene == "Wardrobe" || Scene == "Teeths";
  if (asleep && sleeps_here) return "Asleep";
  // During the first run only the step's own object opens; the hint shows which.
  if (Scene == "Toilet" && TutorialManager::TuTCount != kToiletStep) {
    if (!finished) return "";
    if (game::Meter(kBathroomMeter) > kToiletNeed) return "NotYet";
  }
  if (Scene == "Bathroom" && !finished && TutorialManager::TuTCount != kBathStep) return "";
  if (Scene == "Wardrobe" && !finished) return "";
  return std::nullopt;
}

// The target is there: its receiver built, its scene registered (a name from the editor may name a
// scene that is not built yet).
bool GoToCollider::Reachable() const {
  if (Scene == "Bedroom2") return static_cast<bool>(BedroomControl::instance);
  if (Scene == "Gift" || Scene == "Wardrobe") return static_cast<bool>(RoomManager::instance);
  if (Scene == "Supermarket" || Scene == "Supermarket2") return static_cast<bool>(FoodManager::instance);
  if (Scene == "MiniGames") return static_cast<bool>(UIManager::instance);
  return GetEngine().IsSceneLoaded(Scene) || game::SceneKnown(Scene);
}

void GoToCollider::OnRelease(const eng::Touch& touch) {
  if (!touch.over) return;
  if (UIManager::InUI || clicked || EnumControl::CurrectState != EnumControl::What::None) return;
  if (std::optional<std::string> reason = Refusal()) {
    game::Refuse(&Object(), *reason);
    return;
  }
  if (!Reachable()) {
    game::Refuse(&Object());
    return;
  }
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
    } else {
      EnumControl::CurrectState = EnumControl::What::None;
    }
  } else if (Scene == "Gift") {
    // The video plays over the house, and one closed early answers nothing: the house must not wait.
    // Freed first, since a watched video may open the prize wheel at once.
    EnumControl::CurrectState = EnumControl::What::None;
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
    } else {
      EnumControl::CurrectState = EnumControl::What::None;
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
