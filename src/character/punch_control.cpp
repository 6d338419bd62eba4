/*
 * Turns touches on the pet's zones into animation states. A PunchControl touch first passes the
 * shared gates (a busy house, a fall in progress, AllColliders), then What selects the head, leg
 * or belly handling. Head taps add up until one arms CanFall; OnFrame then runs the delay down and
 * calls Fall, which sets IsFalled for all these zones. Belly drags gather stroking time in Timee,
 * which the release uses to tell a tap from a stroke and then clears.
 */
#include "character/punch_control.h"

#include "character/character_controll.h"
#include "engine/statics.h"
#include "engine/store/pref_store.h"
#include "services/enum_control.h"
#include "services/house_ports.h"
#include "services/house_rooms.h"
#include "services/shared_flags.h"
#include "state/prefs_save.h"
#include "state/value_manager.h"

bool PunchControl::IsFalled = false;
int32_t PunchControl::AllColliders = 0;

namespace {

using namespace game::house_rooms;

eng::StaticReset reset{[] {
  PunchControl::IsFalled = false;
  PunchControl::AllColliders = 0;
}};

constexpr int kHeadTapsBeforeFall = 3;        // the fourth tap in a row makes the pet fall
constexpr float kFallDelay = 0.35f;           // seconds from the last head reaction to the fall
constexpr float kTapLength = 0.5f;            // seconds: a belly touch up to this long is a tap
constexpr float kCuddleAfter = 0.7f;          // seconds of stroking before the cuddle starts
constexpr float kStrokeGain = 0.05f;          // living-room units per stroked frame
constexpr float kTutorialStrokeGain = 0.12f;  // the same during the first-run tutorial
constexpr double kStrokeRest = 1.0;           // seconds (scaled)
constexpr float kReactionFade = 0.01f;        // of the current state's length

// The pet a zone belongs to: the one it sits on, else the house's.
CharacterControll* PetOf(const eng::GameObject& zone) {
  // The search starts at the zone itself and the nearest pet up the parents wins. The result may
  // be null, which Play and StateOf accept.
  for (const eng::GameObject* o = &zone; o; o = o->Parent())
    if (auto* pet = o->Get<CharacterControll>()) return pet;
  RoomPort* rooms = RoomPort::slot.get();
  return rooms ? dynamic_cast<CharacterControll*>(rooms->MainPet()) : nullptr;
}

void Play(CharacterControll* pet, const std::string& state) {
  if (pet) pet->PlayAnim(state, kReactionFade, 0, 0);
}

std::string StateOf(const CharacterControll* pet) {
  return pet ? pet->CurrentState(0) : std::string();
}

// The house is busy with something else: a menu, the arrange mode, another place.
bool HouseBusy() {
  return UiFlags::InUI || EnumControl::CurrectState != EnumControl::What::None;
}

void StopRecording() {
  if (TalkFlags::isRec) TalkPort::ClickButtonStop();
}

float FrameTime(const eng::Component& c) {
  return static_cast<float>(c.GetEngine().Time().delta);
}

}  // namespace

// Every exit clears Timee; left over, it would make the next belly tap count as a stroke. Unlike
// HouseBusy, the first test lets releases through inside the bedroom even when CurrectState is not
// None.
void PunchControl::OnRelease(const eng::Touch&) {
  if (UiFlags::InUI ||
      (EnumControl::CurrectState != EnumControl::What::None && !CharacterControll::IsInsideBedroom)) {
    Timee = 0;
    return;
  }
  StopRecording();
  if (IsFalled) {
    Timee = 0;
    return;
  }
  CharacterControll* pet = PetOf(Object());
  if (What == "Head") {
    OnHeadTap(pet);
  } else if (What == "LegL" || What == "LegR") {
    OnLegTap(pet);
  } else if (What == "Stomach" && AllColliders == 0) {
    // The release adds its own frame: 0.45 s of dragging plus a 0.02 s frame gives 0.47, still a
    // tap.
    Timee += FrameTime(*this);
    if (Timee <= kTapLength)
      Play(pet, StateOf(pet) == "Stomach" ? "Stomach2" : "Stomach");
    else
      Play(pet, "Patting_End");
  }
  Timee = 0;
}

void PunchControl::OnHeadTap(CharacterControll* pet) {
  if (AllColliders == 3 || AllColliders > 4) return;
  // Taps one to three play Head1 to Head3 and leave CounterHead at 3, so the fourth lands here.
  // The delay was set by the third tap and stays whole until CanFall lets OnFrame count it down.
  // An ordinary tap while the fall is pending refills it and so postpones the fall.
  if (CounterHead >= kHeadTapsBeforeFall) {
    CanFall = true;
    CounterHead = 0;
    Play(pet, "Head1");
    return;
  }
  if (ValueManager::IsSleeping) {
    Play(pet, StateOf(pet) == "SleepIddle" ? "Sleep_HeadPunch" : "Head1");
    return;  // a sleeping pet's taps never count toward a fall
  }
  if (ValueManager::IsFreezed) {
    ShowerPort::DeleteFrozen(0);
  } else if (ValueManager::IsInBath) {
    // Zeroed before the count at the end, so taps in the bath, as on the toilet, cannot build up
    // to a fall.
    CounterHead = 0;
    Play(pet, "Head1");
  } else if (ValueManager::isInToilet) {
    CounterHead = 0;
    Play(pet, ToiletFlags::IsSecondState ? "WcGoHeadPunch2" : "WcGoHeadPunch");
  } else {
    Play(pet, "Head" + std::to_string(CounterHead + 1));
    timmerhead = kFallDelay;
  }
  // With the gate at 1, 2 or 4 the count stays 0: the head still reacts, but never works up to a
  // fall.
  CounterHead = AllColliders <= 0 ? CounterHead + 1 : 0;
}

void PunchControl::OnLegTap(CharacterControll* pet) {
  if (AllColliders > 1) return;
  int reaction = 1;
  // With the gate open each leg alternates by its own counter: the first tap turns 0 into 1 and
  // plays reaction 2, the next plays reaction 1. Gate 1 leaves the counters alone.
  if (AllColliders != 1) {
    int32_t& counter = What == "LegL" ? CounterLegL : CounterLegR;
    counter = counter == 0 ? 1 : 0;
    reaction = counter == 1 ? 2 : 1;
  }
  if (ValueManager::isInToilet)
    Play(pet, "WcGo" + What + "Hit" + (ToiletFlags::IsSecondState ? "2" : ""));
  else
    Play(pet, What + std::to_string(reaction));
}

void PunchControl::OnDrag(const eng::Touch&) {
  if (HouseBusy()) return;
  StopRecording();
  if (IsFalled || AllColliders != 0 || What != "Stomach") return;
  Timee += FrameTime(*this);
  StartRoutine(AddHappines());
  std::string state = StateOf(PetOf(Object()));
  // The state test keeps a running cuddle from being restarted by further drag frames.
  if (Timee > kCuddleAfter && state != "Patting_Start" && state != "Patting_Iddle") StartRoutine(CallCudle());
}

eng::Routine PunchControl::AddHappines() {
  bool tutorial_done = GetEngine().Prefs().GetInt("IsTutorial", 0) == 1;
  if (ValueManager* values = ValueManager::instance.get())
    values->AddPerSecRoom(tutorial_done ? kStrokeGain : kTutorialStrokeGain, kLiving);
  co_await eng::Wait(kStrokeRest);
}

eng::Routine PunchControl::CallCudle() {
  Play(PetOf(Object()), "Patting_Start");
  co_await eng::Wait(kStrokeRest);
}

void PunchControl::OnFrame() {
  if (!CanFall) return;
  timmerhead -= FrameTime(*this);
  if (timmerhead < 0) {
    timmerhead = 0;
    Fall();
  }
}

void PunchControl::Fall() {
  if (IsFalled) return;
  CharacterControll* pet = PetOf(Object());
  switch (CounterFall) {
    case 0:
      Play(pet, "Fall");
      CounterFall = 1;
      break;
    case 1:
      Play(pet, "Fall2");
      CounterFall = 2;
      break;
    default:
      // The third fall in the cycle needs the living room for its pillows; elsewhere Fall2 is
      // repeated. Either way the cycle starts over.
      if (PrefsSave::LastRoom == kLiving) {
        Play(pet, "Fall3");
        if (pet) pet->StartRoutine(pet->WaitPillows(true));
      } else {
        Play(pet, "Fall2");
      }
      CounterFall = 0;
      break;
  }
  IsFalled = true;
  CounterHead = 0;
  timmerhead = 0;
  CanFall = false;
}

// Applies none of the PunchControl gates. Releasing again while the state is showing does not
// restart it.
void PunchOther::OnRelease(const eng::Touch&) {
  CharacterControll* pet = PetOf(Object());
  if (StateOf(pet) != What) Play(pet, What);
}
