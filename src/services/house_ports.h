// The ports through which the state and the pet call the house's controllers: each holds only the
// operations a lower layer calls, and each class-wide `slot` is filled by the implementing controller
// when it registers as its `instance` (nothing to call while that controller is gone). The static
// shortcuts keep the shape of the controllers' own class-wide shortcuts.
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "services/port.h"
#include "services/room.h"

namespace eng {
class Animator;
}

// CharacterControll, as the meters see the pet.
class PetPort {
 public:
  virtual void DirtyTex(int i) = 0;
  virtual void CheckIddleState(bool faster) = 0;
  virtual std::string CurrentState(int layer) const = 0;
  virtual eng::Animator* PetAnimator() = 0;  // CharacterControll::Anim, or nullptr

 protected:
  ~PetPort() = default;
};

// RoomManager: going to a room or a scene, the arrange mode, and the rooms' data.
class RoomPort {
 public:
  static game::Port<RoomPort> slot;
  virtual void GoToRoom(int i) = 0;
  virtual void EnterBirthday() = 0;
  virtual void GoToBirthday(int i) = 0;
  virtual void GoToIntro(int i) = 0;
  virtual void GoToArr(int i, int z) = 0;
  virtual void ArrangSelection(int i) = 0;
  virtual void RefreshAll() = 0;
  virtual std::vector<Room>& RoomList() = 0;  // RoomManager::Rooms
  virtual PetPort* MainPet() = 0;             // RoomManager::Main, or nullptr

 protected:
  ~RoomPort() = default;
};

// BedroomControl: the light switch's look, the skip-sleep button, the wake-up panel, its two views.
class BedroomPort {
 public:
  static game::Port<BedroomPort> slot;
  virtual void SetImg(int i) = 0;
  virtual void CheckBttnSkip() = 0;
  virtual void EDWakeUpPanel(int i) = 0;
  virtual void CollectSkipSleep() = 0;
  virtual const eng::ObjectRef& SkipButton() const = 0;          // BedroomControl::SkipBttn
  virtual const std::vector<eng::ObjectRef>& Views() const = 0;  // BedroomControl::Rooms

 protected:
  ~BedroomPort() = default;
};

// TutorialManager: the first run's next step.
class TutorialPort {
 public:
  static game::Port<TutorialPort> slot;
  static void GoTo(int i) {
    if (TutorialPort* t = slot.get()) t->GoToStep(i);
  }
  virtual void GoToStep(int i) = 0;  // TutorialManager::GoTo

 protected:
  ~TutorialPort() = default;
};

// FoodManager: the reward of the watched "FoodWV" video.
class FoodPort {
 public:
  static game::Port<FoodPort> slot;
  virtual void GetFoodWW() = 0;

 protected:
  ~FoodPort() = default;
};

// UIManager: the exit panel's answer.
class MenuPort {
 public:
  static game::Port<MenuPort> slot;
  virtual void Exit(int i) = 0;

 protected:
  ~MenuPort() = default;
};

// SceneControl: the talk-back loop.
class TalkPort {
 public:
  static game::Port<TalkPort> slot;
  static void ClickButtonStart() {
    if (TalkPort* t = slot.get()) t->StartListening();
  }
  static void ClickButtonStop() {
    if (TalkPort* t = slot.get()) t->StopListening();
  }
  virtual void StartListening() = 0;  // SceneControl::ClickButtonStart
  virtual void StopListening() = 0;   // SceneControl::ClickButtonStop

 protected:
  ~TalkPort() = default;
};

// Bathroom: the bath's bubbles and set-ups.
class BathPort {
 public:
  static game::Port<BathPort> slot;
  static bool CheckBubbles() {
    BathPort* b = slot.get();
    return b && b->AnyBubbleShown();
  }
  static void EnableWhat(int i) {
    if (BathPort* b = slot.get()) b->SetUpBath(i);
  }
  virtual bool AnyBubbleShown() = 0;  // Bathroom::CheckBubbles
  virtual void SetUpBath(int i) = 0;  // Bathroom::EnableWhat

 protected:
  ~BathPort() = default;
};

// DragShower: the cold shower's end.
class ShowerPort {
 public:
  static game::Port<ShowerPort> slot;
  static void DeleteFrozen(int i) {
    if (ShowerPort* s = slot.get()) s->EndFrozen(i);
  }
  virtual void EndFrozen(int i) = 0;  // DragShower::DeleteFrozen

 protected:
  ~ShowerPort() = default;
};

// TeethManager: the brushing reward.
class TeethPort {
 public:
  static game::Port<TeethPort> slot;
  static void CreatePrefabPart() {
    if (TeethPort* t = slot.get()) t->GiveReward();
  }
  virtual void GiveReward() = 0;  // TeethManager::CreatePrefabPart

 protected:
  ~TeethPort() = default;
};

// SwingPlayGround and TrampolinaPlayGround: the pet's ride clips.
class SwingPort {
 public:
  static game::Port<SwingPort> slot;
  static void CheckJump() {
    if (SwingPort* s = slot.get()) s->CheckFall();
  }
  virtual void CheckFall() = 0;  // SwingPlayGround::CheckJump

 protected:
  ~SwingPort() = default;
};

class TrampolinePort {
 public:
  static game::Port<TrampolinePort> slot;
  static void CheckAnimStateTrampolina() {
    if (TrampolinePort* t = slot.get()) t->CheckBounce();
  }
  virtual void CheckBounce() = 0;  // TrampolinaPlayGround::CheckAnimStateTrampolina

 protected:
  ~TrampolinePort() = default;
};
