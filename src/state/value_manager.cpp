/*
 * Keeps the four meters, the sleep state and the dirt flag in step with the stores, the pet and
 * the bedroom's light. OnCreate loads the meters and the dirt, so OnFirstFrame can decide from
 * them how a stored sleep resumes. TimeManager hands elapsed seconds to RemovePerSecAll, and care
 * arrives through the Add methods; RoomValue does the arithmetic and calls back through instance
 * to store a rise. OnAfterFrame only moves the bars. Toggle and DisableToggle both change sleep
 * through Sleeping, then update the bedroom's buttons.
 */
#include "state/value_manager.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/statics.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "services/house_ports.h"
#include "services/instance.h"
#include "services/sound_manager.h"
#include "state/prefs_save.h"

eng::Ref<ValueManager> ValueManager::instance;
bool ValueManager::IsSleeping = false;
bool ValueManager::IsDirty = false;
bool ValueManager::isInToilet = false;
bool ValueManager::IsInBath = false;
bool ValueManager::IsFreezed = false;

namespace {

eng::StaticReset reset{[] {
  ValueManager::instance = {};
  ValueManager::IsSleeping = ValueManager::IsDirty = false;
  ValueManager::isInToilet = ValueManager::IsInBath = ValueManager::IsFreezed = false;
}};

enum Meter { kLiving = 0, kKitchen = 1, kBathroom = 2, kBedroom = 3, kMeterCount = 4 };
constexpr std::array<const char*, kMeterCount> kMeterKeys{"ValueLiving", "ValueKitchen", "ValueWc",
                                                          "ValueBedroom"};
constexpr float kStartValue = 50;
constexpr int kBedroomRoom = 3;
constexpr int kTutorialSleepStep = 11;
constexpr int kLightSwitchSound = 9;

PetPort* PetOf(const game::Port<RoomPort>& rooms) {
  RoomPort* r = rooms.get();
  return r ? r->MainPet() : nullptr;
}

eng::Animator* AnimatorOf(PetPort* pet) {
  return pet ? pet->PetAnimator() : nullptr;
}

std::string PetState(PetPort* pet) {
  return pet ? pet->CurrentState(0) : std::string();
}

// The meter of a room index, or nothing for an index that has none (a bad number from a clip or a script).
RoomValue* MeterOf(std::vector<RoomValue>& meters, int room) {
  return room >= 0 && room < kMeterCount ? &meters[room] : nullptr;
}

}  // namespace

void ValueManager::OnCreate() {
  // The code below indexes the four meters without further checks, so any other count must stop
  // here.
  if (RoomValues.size() != kMeterCount)
    throw std::logic_error("ValueManager needs exactly four RoomValues (living, kitchen, bathroom, bedroom)");
  game::Register(instance, this);
  eng::SaveStore& saves = GetEngine().Saves();
  for (int m = 0; m < kMeterCount; ++m) {
    RoomValues[m].Valuee = saves.Load(kMeterKeys[m], kStartValue);
    RoomValues[m].WriteLabel();
  }
  PetPort* pet = PetOf(RoomMng);
  if (saves.Load("IsDirty", 0) == 1) {
    IsDirty = true;
    if (pet) pet->DirtyTex(0);
  } else {
    IsDirty = false;
    if (pet) pet->DirtyTex(1);
  }
}

void ValueManager::OnFirstFrame() {
  if (GetEngine().Prefs().GetInt("IsSleeping", 0) == 0) {
    IsSleeping = false;
    game::SetActive(NightMode, false);
    return;
  }
  IsSleeping = true;
  if (RoomPort* rooms = RoomMng.get()) rooms->GoToRoom(kBedroomRoom);
  PetPort* pet = PetOf(RoomMng);
  // Too hungry or already rested to sleep on: the pet wakes in the dark and shows what it needs.
  if (RoomValues[kKitchen].Valuee < 20 || RoomValues[kBedroom].Valuee > 50) {
    // IsSleeping stays true here, so the next Toggle turns the lights on, and the bedroom meter
    // does not fall meanwhile.
    if (pet) pet->CheckIddleState(true);
    return;
  }
  if (eng::Animator* anim = AnimatorOf(pet)) anim->Play("SleepIddle", 0);
  game::SetActive(NightMode, true);
}

void ValueManager::OnAfterFrame() {
  float dt = static_cast<float>(GetEngine().Time().delta);
  for (RoomValue& meter : RoomValues) meter.Refresh(dt);
}

void ValueManager::OnPause(bool paused) {
  if (paused) SavePrefs();
}

void ValueManager::RemovePerSecAll(float i) {
  // Stops before the bedroom, whose direction depends on sleep. With the rates in tuning.h an hour
  // (3600 s) takes 9 points from the living room and 10.8 from the kitchen; the bedroom loses 7.2
  // awake or gains 21.6 asleep.
  for (int m = kLiving; m < kBedroom; ++m) RoomValues[m].RemovePerRoom(i);
  if (!IsSleeping) {
    RoomValues[kBedroom].RemovePerRoom(i);
  } else if (PetState(PetOf(RoomMng)) == "SleepIddle") {
    RoomValues[kBedroom].AdPerRoom(i);  // only a pet really asleep rests; lying awake in the dark does not
  }
}

void ValueManager::RemovePerSecRoom(float i, int room) {
  if (RoomValue* meter = MeterOf(RoomValues, room)) meter->RemovePerRoom(i);
}

void ValueManager::AddPerSecRoom(float i, int room) {
  if (RoomValue* meter = MeterOf(RoomValues, room)) meter->AdPerRoom(i);
}

void ValueManager::AddPerSec(int room) {
  AddPerSecRoom(0.3f, room);
}

void ValueManager::AddToRoomx(float howmuch, int room) {
  if (RoomValue* meter = MeterOf(RoomValues, room)) meter->AdDirect(howmuch);
}

void ValueManager::AddToRoom(int room) {
  // A meter at 70 stops at 100, yet AdDirect counts level progress on the full 50: at the
  // kitchen's LevelPer of 0.2 that is 10.
  AddToRoomx(50, room);
}

void ValueManager::SavePrefs() {
  eng::SaveStore& saves = GetEngine().Saves();
  for (int m = 0; m < kMeterCount; ++m) saves.Save(kMeterKeys[m], RoomValues[m].Valuee);
}

void ValueManager::SaveMeter(const RoomValue& meter) {
  // The position in the vector picks the key, so the caller must pass the element itself, not a
  // copy; AdPerRoom passes *this.
  const ptrdiff_t m = &meter - RoomValues.data();
  if (m >= 0 && m < kMeterCount && m < static_cast<ptrdiff_t>(RoomValues.size()))
    GetEngine().Saves().Save(kMeterKeys[m], meter.Valuee);
}

void ValueManager::SetDirty(bool i) {
  IsDirty = i;
  GetEngine().Saves().Save("IsDirty", i ? 1 : 0);
}

void ValueManager::Sleeping(bool i) {
  eng::PrefStore& prefs = GetEngine().Prefs();
  // Stored and flushed before the pet and the room react, so the next start finds the new state.
  IsSleeping = i;
  prefs.SetInt("IsSleeping", i ? 1 : 0);
  prefs.Save();
  PetPort* pet = PetOf(RoomMng);
  eng::Animator* anim = AnimatorOf(pet);
  if (i) {
    // All three must hold, and the bounds are strict: a kitchen at exactly 20 gives Light_On, not
    // SleepStart. The lights still go out and IsSleeping stays true; only the clip differs.
    bool can_sleep = RoomValues[kBedroom].Valuee < 100 && RoomValues[kKitchen].Valuee > 20 &&
                     RoomValues[kBathroom].Valuee > 20;
    if (anim) anim->CrossFade(can_sleep ? "SleepStart" : "Light_On", 0.01f, 0);
    if (BedroomPort* bedroom = Bedroom.get()) bedroom->SetImg(0);
  } else {
    std::string state = PetState(pet);
    // A pet lying awake in the dark is in neither state, so it gets no wake-up clip.
    if (state == "SleepIddle" || state == "SleepStart") {
      bool second = GetEngine().Rng().Range(0, 100) > 49;
      if (anim) anim->CrossFade(second ? "Wake_Up2" : "Wake_Up", 0.03f, 0);
    }
    if (BedroomPort* bedroom = Bedroom.get()) bedroom->SetImg(1);
  }
  game::SetActive(NightMode, i);
}

void ValueManager::Toggle() {
  if (PrefsSave::EnabledAssets) return;
  BedroomPort* bedroom = Bedroom.get();
  if (IsSleeping) {
    Sleeping(false);
    if (bedroom) game::SetActive(bedroom->SkipButton(), false);
  } else {
    Sleeping(true);
    if (bedroom) bedroom->CheckBttnSkip();
    if (GetEngine().Prefs().GetInt("IsTutorial", 0) == 0) TutorialPort::GoTo(kTutorialSleepStep);
  }
  SoundManager::PlayGlobal(kLightSwitchSound, 0, 1);
  // Sleeping has already flipped IsSleeping, so this shows the buttons with the lights on and
  // hides them with the lights out.
  ShowBedroomActions(!IsSleeping);
}

void ValueManager::DisableToggle() {
  // Unlike Toggle, this ends with the lights on whatever the state was, without the switch sound
  // or the EnabledAssets test.
  Sleeping(false);
  if (BedroomPort* bedroom = Bedroom.get()) game::SetActive(bedroom->SkipButton(), false);
  ShowBedroomActions(true);
}

void ValueManager::EDLight(int i) {
  for (RoomValue& meter : RoomValues) game::SetActive(meter.Light, false);
  // All lights went off first, so a room without a meter, such as 4 (wardrobe), leaves every light
  // and, through EDtext, every label hidden.
  if (i >= 0 && i < kMeterCount) game::SetActive(RoomValues[i].Light, true);
  EDtext(i);
}

void ValueManager::EDtext(int i) {
  for (int m = 0; m < kMeterCount; ++m)
    if (eng::Text* label = RoomValues[m].Value.get()) label->Object().SetActive(m == i);
}

void ValueManager::CreateTutorial() {
  StartRoutine(CreateTutoriall());
}

eng::Routine ValueManager::CreateTutoriall() {
  co_await eng::Wait(0.2);
  GetEngine().Spawn(Tutorial);
}

// The bedroom's action buttons: the first child of its first room canvas.
void ValueManager::ShowBedroomActions(bool shown) {
  RoomPort* rooms = RoomMng.get();
  // Needs at least four rooms, since the bedroom is index 3; a shorter list changes nothing.
  if (!rooms || rooms->RoomList().size() <= kBedroomRoom) return;
  const Room& bedroom = rooms->RoomList()[kBedroomRoom];
  if (bedroom.CanvasRoom.empty()) return;
  eng::GameObject* canvas = bedroom.CanvasRoom[0].get();
  if (canvas && canvas->ChildCount() > 0) canvas->Child(0)->SetActive(shown);
}

std::span<const eng::MessageEntry> ValueManager::Messages() const {
  // The strings are the names callers use, so renaming a method must leave its string as it is.
  static const eng::MessageEntry entries[] = {
      eng::Message("AddPerSec", &ValueManager::AddPerSec),
      eng::Message("AddToRoom", &ValueManager::AddToRoom),
      eng::Message("CreateTutorial", &ValueManager::CreateTutorial),
      eng::Message("Toggle", &ValueManager::Toggle),
      eng::Message("DisableToggle", &ValueManager::DisableToggle),
  };
  return entries;
}
