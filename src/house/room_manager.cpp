// The room change and what comes with it: the highlights, the per-room hints.
#include "house/room_manager.h"

#include <exception>

#include "character/character_controll.h"
#include "engine/statics.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "house/house_state.h"
#include "house/tutorial_manager.h"
#include "rooms/bedroom/bedroom_control.h"
#include "rooms/kitchen/food_manager.h"
#include "screens/ui_manager.h"
#include "services/ads.h"
#include "services/enum_control.h"
#include "services/house_rooms.h"
#include "services/instance.h"
#include "services/sound_manager.h"
#include "state/notification_manager.h"
#include "state/prefs_save.h"
#include "state/time_manager.h"
#include "state/value_manager.h"

eng::Ref<RoomManager> RoomManager::instance;
std::string RoomManager::App;

namespace {
eng::StaticReset reset{[] {
  RoomManager::instance = {};
  RoomManager::App.clear();
}};

using namespace game::house_rooms;

constexpr double kPromoDelay = 1.3;       // seconds (scaled) after entering the living room
constexpr float kKitchenLightBelow = 20;  // the kitchen highlight shows below this meter
constexpr float kToiletLightBelow = 30;   // the toilet highlight shows below this bathroom meter
constexpr float kCanvasFade = 0.2f;       // seconds the living room's overlay takes to appear

// The tutorial step that entering a room leads to during the first run (-1: none).
int FirstRunStep(int room) {
  switch (room) {
    case kBedroom:
      return 9;
    case kBathroom:
      return 4;
    case kKitchen:
      return 2;
    default:
      return -1;
  }
}

// Runs a step whose failure must not stop the room change.
template <class Fn>
void Guarded(Fn&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

}  // namespace

void RoomManager::OnCreate() {
  if (game::RegisterOrRemoveObject(instance, this)) game::Register(RoomPort::slot, this);
}

PetPort* RoomManager::MainPet() {
  return Main.get();
}

// The rooms wait hidden for the first frame, which shows the current one: the frame the house comes
// alive in must not draw all five at once.
void RoomManager::OnActivate() {
  DisableRooms();
}

void RoomManager::OnFirstFrame() {
  int stored = GetEngine().Saves().Load("LastRoom", 0);
  // A stored room the house does not have (a damaged save) starts in the living room.
  if (stored < 0 || stored >= static_cast<int>(Rooms.size())) stored = kLiving;
  PrefsSave::LastRoom = stored;
  GoToRoom(stored == kWardrobe ? kBedroom : stored);
  GetEngine().SetTimeScale(1);
  Ads::ShowBanner("UP");
}

Room& RoomManager::Current() {
  return Rooms.at(PrefsSave::LastRoom);
}

void RoomManager::ShowActionCanvases(int room, bool shown) {
  const Room& r = Rooms.at(room);
  game::SetEntryActive(r.CanvasRoom, 0, shown);
  if (room == kKitchen) game::SetEntryActive(r.CanvasRoom, 1, shown);
}

void RoomManager::GoToRoom(int i) {
  Room& target = Rooms.at(i);

  // Leaving the bedroom closes its inner view.
  if (PrefsSave::LastRoom == kBedroom)
    Guarded([] {
      if (BedroomControl* b = BedroomControl::instance.get(); b && b->Object().ActiveInHierarchy())
        b->GoToRoomDirect(0);
    });

  const bool leaves_wardrobe = PrefsSave::LastRoom == kWardrobe && i != kWardrobe;
  PrefsSave::LastRoom = i;
  GetEngine().Saves().Save("LastRoom", i);

  // Only this room's set and overlay; its own button is the one that cannot be pressed.
  for (Room& r : Rooms) {
    game::SetActive(r.Roomm, false);
    game::SetActive(r.RoomCaseCanvas, false);
    if (eng::Button* b = r.RoomButton.get()) b->interactable = true;
  }
  game::SetActive(target.Roomm, true);
  game::SetActive(target.RoomCaseCanvas, true);
  if (eng::Button* b = target.RoomButton.get()) b->interactable = false;

  // The room's buttons wait for the end of the first run.
  if (!target.CanvasRoom.empty()) {
    if (game::TutorialFlag() != 0) {
      ShowActionCanvases(i, true);
      if (eng::GameObject* buttons = target.CanvasRoom[0].get(); buttons && buttons->ChildCount() > 0)
        buttons->Child(0)->SetActive(!ValueManager::IsSleeping);
    } else {
      game::SetActive(target.CanvasRoom[0], false);
    }
  }
  game::SetEntryActive(target.ArrangCanvas, 0, false);

  // The pet, on the wardrobe's own machine only there: the house's rooms ask for layers and parameters
  // that machine lacks, however the wardrobe was left.
  if (leaves_wardrobe) Main->SetAnimator(kHouseMachine);
  if (i == kWardrobe) {
    Main->SetAnimator(kWardrobeMachine);
    Main->GoToRoom(kWardrobePose);
  } else if (ValueManager::IsSleeping) {
    Main->GoToRoom(i == kBedroom ? kBedroom : kOutOfSightPose);
  } else {
    Main->GoToRoom(i);
  }
  if (i == kLiving) {
    if (eng::GameObject* overlay = target.RoomCaseCanvas.get())
      if (auto* group = overlay->Get<eng::CanvasGroup>()) {
        GetEngine().Tweens().Alpha(group, 1, kCanvasFade);
        group->interactable = true;
      }
    UIManager::WaitDaily();
  }

  // The meter light, the time check, the furniture and the clothes from the store.
  ValueManager::instance->EDLight(i);
  Guarded([] { TimeManager::instance->Check(); });
  RefreshAll();
  RefreshWard();

  // What the room offers.
  if (i == kLiving && game::TutorialFlag() == 1 && !UIManager::InUI)
    CallLater(kPromoDelay, [this] {
      // Only over a living room still free: meanwhile the player may have left it or begun arranging it.
      if (EnumControl::CurrectState == EnumControl::What::None && PrefsSave::LastRoom == kLiving)
        DisplayPromo();
    });
  if (i == kKitchen) FoodManager::CheckFood();
  UIManager::CheckPotionButton();
  EnumControl::CurrectState = EnumControl::What::None;
  SoundManager::PlayGlobal(0, 0, 1);

  if (target.GiftObj && game::TutorialFlag() == 1) game::SetActive(target.GiftObj, Ads::IHaveWW);
  EDLights(1);

  // Adverts and hints once the first run is over; during it, the tutorial's step for the room.
  if (game::TutorialFlag() != 0) {
    Ads::HaveWW();
    if (!UIManager::InUI && GetEngine().Prefs().GetInt("NotFirstLaunch") == 1) Ads::ShowInterstitial();
    CheckTutorial();
  } else if (int step = FirstRunStep(i); step >= 0) {
    TutorialManager::GoTo(step);
  }

  Guarded([] { NotificationManager::SetNotifs(); });
  Ads::RateOnBack();
}

void RoomManager::EDLights(int i) {
  const int r = PrefsSave::LastRoom;
  Room& room = Current();
  if (room.Lights.empty()) return;
  if (r == kKitchen && i == 1) {
    game::SetEntryActive(room.Lights, 0, game::Meter(kKitchen) < kKitchenLightBelow);
    return;
  }
  if (r == kBathroom && i == 1) {
    // Light 0 leads to the toilet, light 1 to the bath; each finger shows until its hint is done.
    if (game::Meter(kBathroom) < kToiletLightBelow) {
      game::SetEntryActive(room.FingerLight, 0, !game::HintDone(kBathroom, 0));
      game::SetEntryActive(room.Lights, 0, true);
    } else {
      game::SetEntryActive(room.Lights, 0, false);
      game::SetEntryActive(room.FingerLight, 0, false);
      game::SetEntryActive(room.FingerLight, 1, ValueManager::IsDirty && !game::HintDone(kBathroom, 1));
      game::SetEntryActive(room.Lights, 1, ValueManager::IsDirty);
    }
    return;
  }
  for (const eng::ObjectRef& light : room.Lights) game::SetActive(light, i == 1);
}

void RoomManager::DisableRooms() {
  for (Room& r : Rooms) {
    game::SetActive(r.Roomm, false);
    game::SetActive(r.RoomCaseCanvas, false);
  }
}

void RoomManager::DisableGift() {
  game::SetActive(Current().GiftObj, false);
}

// --- hints ------------------------------------------------------------------------------------------

void RoomManager::CheckTutorial() {
  const int r = PrefsSave::LastRoom;
  std::vector<Tutoriall>& hints = Current().Tutorials;
  for (Tutoriall& group : hints) group.DisableAll();
  for (size_t n = 0; n < hints.size(); ++n) {
    if (game::HintDone(r, static_cast<int>(n))) continue;
    for (const eng::ObjectRef& o : hints[n].Tutorials) game::SetActive(o, true);
    return;
  }
}

void RoomManager::SetTutorialFinish(int i) {
  GetEngine().Saves().Save(game::HintKey(PrefsSave::LastRoom, i), 1);
  CheckTutorial();
}

std::span<const eng::MessageEntry> RoomManager::Messages() const {
  static const eng::MessageEntry kMessages[] = {
      eng::Message("GoToRoom", &RoomManager::GoToRoom),
      eng::Message("GoToScene", &RoomManager::GoToScene),
      eng::Message("GoToMiniGame", &RoomManager::GoToMiniGame),
      eng::Message("GoToPlayGround", &RoomManager::GoToPlayGround),
      eng::Message("EnterBirthday", &RoomManager::EnterBirthday),
      eng::Message("GoToBirthday", &RoomManager::GoToBirthday),
      eng::Message("GoToIntro", &RoomManager::GoToIntro),
      eng::Message("ClosePromoPanel", &RoomManager::ClosePromoPanel),
      eng::Message("OpenApp", &RoomManager::OpenApp),
      eng::Message("GoToArrang", &RoomManager::GoToArrang),
      eng::Message("ArrangSelection", &RoomManager::ArrangSelection),
      eng::Message("LR", &RoomManager::LR),
      eng::Message("Buy", &RoomManager::Buy),
      eng::Message("Select", &RoomManager::Select),
      eng::Message("DestroySomething", &RoomManager::DestroySomething),
      eng::Message("ExitWard", &RoomManager::ExitWard),
      eng::Message("SetTutorialFinish", &RoomManager::SetTutorialFinish),
  };
  return kMessages;
}
