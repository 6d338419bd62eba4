// The pet's poses, state machines, idle choice and the hooks its clips call. Its looks are in
// character_looks.cpp.
#include "character/character_controll.h"

#include "character/character_audio.h"
#include "character/punch_control.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/statics.h"
#include "engine/store/save_store.h"
#include "services/house_ports.h"
#include "services/house_rooms.h"
#include "services/instance.h"
#include "services/screen_helpers.h"
#include "state/level_manager.h"
#include "state/prefs_save.h"
#include "state/value_manager.h"

bool CharacterControll::IsInsideBedroom = false;
bool CharacterControll::IsDirtyTeeths = false;
bool CharacterControll::IsDirtyTeeth2 = false;
bool CharacterControll::CanHue = false;

namespace {

using namespace game::house_rooms;

// The class-wide flags belong to no single pet, so they are put back here to the values they are
// defined with above. A flag added there needs its line here too.
eng::StaticReset reset{[] {
  CharacterControll::IsInsideBedroom = false;
  CharacterControll::IsDirtyTeeths = false;
  CharacterControll::IsDirtyTeeth2 = false;
  CharacterControll::CanHue = false;
}};

using Enums = CharacterControll::Enums;

constexpr float kLow = 20;             // a meter below this shows in the idle
constexpr float kFull = 100;           // a rested pet (bedroom meter) no longer sleeps on
constexpr double kPillowsBlink = 0.3;  // real seconds the screen stays black while the pillows go
constexpr double kHoleExit = 0.4;      // scaled seconds of the hole's "Exit" before it hides
// Real seconds between the black screen and the call that leaves the intro.
constexpr double kIntroExitBlink = 0.2;
constexpr int kHoleChild = 4;  // the hole is this child of the living room's first item

// The touch gate each pose sets: the kitchen and the bath let only the head react, the teeth and
// toilet scenes the head and the legs.
int GateOfPose(int pose) {
  switch (pose) {
    case 1:
    case 5:
      return 2;
    case 4:
      return 1;
    default:
      return 0;
  }
}

// One idle to show: SetIddle compares the category with CurrectEnum to see whether anything
// changed, then fades to the state.
struct IddleChoice {
  Enums category;
  const char* state;
  float transition;  // of the current state's length
};

// The bedroom's inner view is open.
bool InsideBedroomView() {
  // The view count is tested before the second view is read, so a house without a bedroom port, or
  // with a single view, counts as not inside.
  BedroomPort* bedroom = BedroomPort::slot.get();
  return PrefsSave::LastRoom == kBedroom && bedroom && bedroom->Views().size() > 1 &&
         game::IsShown(bedroom->Views()[1]);
}

// Rules 3 to 8 of the idle choice: the most pressing need first.
IddleChoice AwakeIddle(const std::vector<RoomValue>& meters) {
  // The meters have a fixed order, and the caller must pass at least four of them.
  const float living = meters[0].Valuee, kitchen = meters[1].Valuee, bathroom = meters[2].Valuee,
              bedroom = meters[3].Valuee;
  // The first match wins: with the bathroom at 15 and the kitchen at 5 the pet still shows the
  // toilet need. The comparison is strict, so a meter at exactly 20 is not yet low.
  if (bathroom < kLow) return {Enums::Wc, "WcStart", 0.05f};
  // Two needs share this category: kitchen 10 with bedroom 10 gives the sleepy variant, kitchen 10
  // with bedroom 50 the plain one.
  if (kitchen < kLow) return {Enums::Kitchen, bedroom < kLow ? "SleepyKitchenIddle" : "Kitchen_Iddle", 0.05f};
  if (ValueManager::IsDirty) return {Enums::Dirty, "DirtyIddle", 0.05f};
  if (bedroom < kLow) return {Enums::Bedroom, "Bedroom_Iddle", 0.1f};
  if (living < kLow) return {Enums::Sad, "Sad_Iddle", 0.1f};
  return {Enums::Normal, InsideBedroomView() ? "Normal_Bedroom" : "Normal_Iddle", 0.05f};
}

}  // namespace

// --- state machines and poses ------------------------------------------------------------------------

void CharacterControll::SetAnimator(int i) {
  // A bad index or an empty slot is logged and the present machine stays in place, together with
  // CurrectEnum.
  eng::Animator* anim = Anim.get();
  if (!anim) return;
  if (i < 0 || i >= static_cast<int>(AnimControllers.size()) || !AnimControllers[i]) {
    GetEngine().LogLine("The pet has no state machine " + std::to_string(i));
    return;
  }
  anim->SetController(AnimControllers[i]);
  CurrectEnum = Enums::none;  // the new machine starts in its default state: no idle is shown
}

void CharacterControll::GoToRoom(int i) {
  // Sleep overrides the requested pose: the pet lies in the bedroom if that was the last room, and
  // is otherwise put out of sight. The pose, the muting and the touch gate below all use the
  // replaced number.
  if (ValueManager::IsSleeping) i = PrefsSave::LastRoom == kBedroom ? kBedroom : kOutOfSightPose;
  Pose = i;
  // An unknown pose leaves the transform as it was, but the idle, the touch gate and the layers
  // are still updated below.
  if (CharCollection && i >= 0 && i < static_cast<int>(CharCollection->Rooms.size())) {
    const RoomCurrect& pose = CharCollection->Rooms[i];
    Object().SetPosition(pose.Position);
    Object().SetEuler(pose.Rotation);
    Object().SetLocalScale(pose.Scale);
  } else {
    GetEngine().LogLine("The pet has no pose " + std::to_string(i));
  }
  // Mute is written both ways, so coming back into sight turns the voice on again.
  for (const eng::Ref<eng::AudioSource>& source : Audio)
    if (eng::AudioSource* s = source.get()) s->mute = i == kOutOfSightPose;
  // This must follow any change of state machine by the caller, since an idle is chosen only while
  // the house machine is loaded.
  CheckIddleState(true);
  PunchControl::IsFalled = false;
  PunchControl::AllColliders = GateOfPose(i);
  CheckShadow();
  if (eng::Animator* anim = Anim.get()) {
    // The upper layers are faded out so that an animation left on them does not blend over the new
    // pose. A machine may have fewer layers, hence the counts.
    if (anim->LayerCount() > 1) anim->SetLayerWeight(1, 0);
    if (anim->LayerCount() > 2) anim->SetLayerWeight(2, 0);
  }
  game::SetActive(Pillows, false);
}

// When the layer already plays the named state nothing happens, so neither the animation nor the
// voice is cut. Faster works as a switch, and callers pass a bool for it: from 1 up, a transition
// of 0.05 becomes 0.005.
void CharacterControll::PlayAnim(const std::string& name, float i, int layer, int Faster) {
  eng::Animator* anim = Anim.get();
  if (!anim || anim->CurrentStateName(layer) == name) return;
  StopVoice();
  anim->CrossFade(name, Faster >= 1 ? i / 10 : i, layer);
}

// Forgets the idle shown, so that SetIddle picks one afresh even if the need is the same as
// before. In the toilet or the bath the voice is still stopped, but no idle is started.
void CharacterControll::CheckIddleState(bool faster) {
  CurrectEnum = Enums::none;
  StopVoice();
  if (!ValueManager::isInToilet && !ValueManager::IsInBath) SetIddle(faster);
}

// Works only while machine 0, the house one, is loaded; under another machine the call does
// nothing. Four meters are required because indexes 0 to 3 are read here and in AwakeIddle.
void CharacterControll::SetIddle(bool faster) {
  eng::Animator* anim = Anim.get();
  ValueManager* values = ValueManager::instance.get();
  if (!anim || AnimControllers.empty() || anim->Controller().get() != AnimControllers[0].get() || !values ||
      values->RoomValues.size() < 4)
    return;
  const std::vector<RoomValue>& meters = values->RoomValues;
  if (ValueManager::IsSleeping) {
    // The pet sleeps on while it is not fully rested and neither hungry nor in need of the toilet.
    // Bedroom 60 with kitchen and bathroom at 50 gives SleepIddle; a kitchen of exactly 20 already
    // gives Light_On.
    bool can_sleep = meters[3].Valuee < kFull && meters[1].Valuee > kLow && meters[2].Valuee > kLow;
    if (can_sleep)
      PlayAnim("SleepIddle", 0, 0, faster);
    else
      PlayAnim("Light_On", 0.1f, 0, faster);
    return;
  }
  IddleChoice choice = AwakeIddle(meters);
  // An unchanged category returns here, so repeated calls let the current animation run on.
  // Normal_Bedroom and Normal_Iddle share one category, so switching between them needs
  // CheckIddleState, which clears CurrectEnum first.
  if (CurrectEnum == choice.category) return;
  CurrectEnum = choice.category;
  PlayAnim(choice.state, choice.transition, 0, faster);
}

std::string CharacterControll::CurrentState(int layer) const {
  eng::Animator* anim = Anim.get();
  return anim ? anim->CurrentStateName(layer) : std::string();
}

void CharacterControll::StopVoice() {
  for (const eng::Ref<eng::AudioSource>& source : Audio)
    if (eng::AudioSource* s = source.get()) s->Stop();
}

// --- hooks of the clips ---------------------------------------------------------------------------------

void CharacterControll::IsUp(int i) {
  // Only 1 clears the fall; any other value is ignored.
  if (i == 1) PunchControl::IsFalled = false;
}

void CharacterControll::SetPunchColliders(int i) {
  PunchControl::AllColliders = i;
}

void CharacterControll::ResetNightMare() {
  if (eng::Animator* anim = Anim.get()) anim->SetInt("NightMare", 0);
  // The same gate value that GateOfPose gives to poses 1 and 5.
  PunchControl::AllColliders = 2;
}

void CharacterControll::CallReactionNightMare(int i) {
  // Only 0 starts the reaction, without a transition; the touch gate below changes for every
  // value.
  if (i == 0) PlayAnim("NightmareReactionDog", 0, 0, 0);
  PunchControl::AllColliders = 3;
}

void CharacterControll::RememberIddle(int i) {
  if (eng::Animator* anim = Anim.get()) anim->SetInt("Iddle", i);
}

void CharacterControll::EDPillows(int i) {
  StartRoutine(WaitPillows(i != 0));
}

// Showing takes effect at once and replays the effect from its start. Hiding is done behind a
// black screen, so the pillows are not seen to vanish.
eng::Routine CharacterControll::WaitPillows(bool flag) {
  if (flag) {
    eng::GameObject* pillows = Pillows.get();
    if (!pillows) co_return;
    pillows->SetActive(true);
    if (auto* anim = pillows->Get<eng::Animator>()) anim->Restart();
    co_return;
  }
  BlackControl::EDBlackk(true, 0);
  // Real time keeps the black screen equally short whatever the game's time scale is.
  co_await eng::WaitRealtime(kPillowsBlink);
  game::SetActive(Pillows, false);
  BlackControl::EDBlackk(false, 0);
}

// Walks from the first room's first creation point to the item placed there. Each step is checked
// before it is indexed, and a missing one gives nullptr; the item needs at least five children for
// child 4 to exist.
eng::GameObject* CharacterControll::Hole() const {
  RoomPort* rooms = RoomPort::slot.get();
  if (!rooms || rooms->RoomList().empty() || rooms->RoomList()[0].CreatePoint.empty() ||
      rooms->RoomList()[0].CreatePoint[0].CreatePoint.empty())
    return nullptr;
  eng::GameObject* point = rooms->RoomList()[0].CreatePoint[0].CreatePoint[0].get();
  if (!point || point->ChildCount() == 0) return nullptr;
  eng::GameObject* item = point->Child(0);
  return item->ChildCount() > kHoleChild ? item->Child(kHoleChild) : nullptr;
}

// Nonzero shows the hole and restarts its animation. Zero plays "Exit" and leaves the hiding to
// DisableHole, because hiding it at once would cut that animation off.
void CharacterControll::EDHole(int i) {
  eng::GameObject* hole = Hole();
  if (!hole) return;
  auto* anim = hole->Get<eng::Animator>();
  if (i != 0) {
    hole->SetActive(true);
    if (anim) anim->Restart();
    return;
  }
  if (anim) anim->Play("Exit");
  StartRoutine(DisableHole());
}

eng::Routine CharacterControll::DisableHole() {
  co_await eng::Wait(kHoleExit);
  // The hole is looked up again after the wait, since the item may have been replaced or removed
  // meanwhile and a pointer kept from before could dangle.
  if (eng::GameObject* hole = Hole()) hole->SetActive(false);
}

void CharacterControll::EDColl(int i) {
  for (const eng::ObjectRef& zone : Colliders) game::SetActive(zone, i != 0);
}

void CharacterControll::EnableParticle(int i) {
  // An index outside the list is ignored, so a clip may name an effect that this pet lacks.
  if (i >= 0 && i < static_cast<int>(ListOfParticles.size())) game::SetActive(ListOfParticles[i], true);
}

void CharacterControll::DisablePart(int i) {
  if (i >= 0 && i < static_cast<int>(ListOfParticles.size())) game::SetActive(ListOfParticles[i], false);
}

void CharacterControll::DisableAllPart() {
  for (const eng::ObjectRef& effect : ListOfParticles) game::SetActive(effect, false);
}

void CharacterControll::SetLayerOnChar(int i) {
  // Nonzero puts the pet on "Default", zero back on "Characters". All its sprite parts move
  // together, so the body is not split between two layers.
  const int layer = GetEngine().LayerId(i != 0 ? "Default" : "Characters");
  for (eng::SpriteRenderer* part : Object().GetAllInChildren<eng::SpriteRenderer>(true))
    part->Object().SetLayer(layer);
}

// Mesh 0 stands for the whole pet here: if it is on "Default", every part returns to "Characters".
// GoToRoom calls this, so a layer set by a clip does not last into the next pose.
void CharacterControll::CheckShadow() {
  eng::SpriteRenderer* body = MeshAt(0);
  if (body && body->Object().Layer() == GetEngine().LayerId("Default")) SetLayerOnChar(0);
}

void CharacterControll::CheckBubble() {
  eng::Animator* anim = Anim.get();
  if (!anim) return;
  if (BathPort::CheckBubbles()) {
    anim->SetBool("CanDoBubbles", false);
    return;
  }
  anim->SetBool("CanDoBubbles", true);
  // A roughly even draw between two variants; it is made only when bubbles are allowed, and
  // otherwise the old value stays.
  anim->SetBool("RandomAnim", GetEngine().Rng().Range(0, 100) >= 50);
}

void CharacterControll::ExitBirthday() {
  if (LevelManager* level = LevelManager::instance.get()) level->EDLevel(1);
  if (RoomPort* rooms = RoomPort::slot.get()) rooms->GoToBirthday(0);
}

void CharacterControll::ExitIntro() {
  StartRoutine(WaitExit());
}

eng::Routine CharacterControll::WaitExit() {
  // The black screen comes first so that the change of room is not seen. The room port is fetched
  // only after the wait, when it may have gone.
  BlackControl::EDBlackk(true, 0);
  co_await eng::WaitRealtime(kIntroExitBlink);
  if (RoomPort* rooms = RoomPort::slot.get()) rooms->GoToIntro(0);
}

void CharacterControll::TryListen() {
  TalkPort::ClickButtonStart();
}

void CharacterControll::StopListen() {
  TalkPort::ClickButtonStop();
}

void CharacterControll::Toggle() {
  if (ValueManager* values = ValueManager::instance.get()) values->DisableToggle();
}

void CharacterControll::CheckJumpSwing() {
  SwingPort::CheckJump();
}

void CharacterControll::CheckJumpTrampoline() {
  TrampolinePort::CheckAnimStateTrampolina();
}

void CharacterControll::DisableAssetsWakeUp() {
  if (BedroomPort* bedroom = BedroomPort::slot.get()) bedroom->EDWakeUpPanel(0);
}

void CharacterControll::EnableShower() {
  // Black goes up before the bath is told to switch, which covers the change.
  BlackControl::EDBlackk(true, 0);
  BathPort::EnableWhat(0);
}

eng::Animator* CharacterControll::PetAnimator() {
  return Anim.get();
}

// Make-up is not part of the pet's look: the clips' call does nothing.
void CharacterControll::SetMakeUp() {}

// --- lifecycle --------------------------------------------------------------------------------------------

void CharacterControll::OnCreate() {
  // Eye 0 reads mesh 2 and eye 1 reads mesh 3. A missing mesh leaves its entry empty.
  for (size_t eye = 0; eye < rig_irises_.size(); ++eye)
    if (eng::SpriteRenderer* iris = MeshAt(eye + 2)) rig_irises_[eye] = iris->sprite;
}

void CharacterControll::OnActivate() {
  // Without these sources StopVoice and the muting in GoToRoom have nothing to act on.
  if (auto* voice = Object().GetInChildren<CharacterAudio>(true)) Audio = voice->AudioSrc;
  SetAnimator(0);
  // The default of 0 means that a pet with no saved value starts without leaves.
  EdLeafs(GetEngine().Saves().Load("IsDirtyTeeths", 0) != 0);
  LoadHue();
  ParentForMe = Object().Parent();
}

// Clips find a hook by the text given here, so a renamed string breaks the clips that use it,
// while a method can be renamed freely if its text stays.
std::span<const eng::MessageEntry> CharacterControll::Messages() const {
  static const eng::MessageEntry entries[] = {
      eng::Message("IsUp", &CharacterControll::IsUp),
      eng::Message("SetPunchColliders", &CharacterControll::SetPunchColliders),
      eng::Message("ResetNightMare", &CharacterControll::ResetNightMare),
      eng::Message("CallReactionNightMare", &CharacterControll::CallReactionNightMare),
      eng::Message("RememberIddle", &CharacterControll::RememberIddle),
      eng::Message("EDPillows", &CharacterControll::EDPillows),
      eng::Message("EDHole", &CharacterControll::EDHole),
      eng::Message("EDColl", &CharacterControll::EDColl),
      eng::Message("EnableParticle", &CharacterControll::EnableParticle),
      eng::Message("DisablePart", &CharacterControll::DisablePart),
      eng::Message("DisableAllPart", &CharacterControll::DisableAllPart),
      eng::Message("CheckBubble", &CharacterControll::CheckBubble),
      eng::Message("CheckIddleState", &CharacterControll::CheckIddleState),
      eng::Message("ExitBirthday", &CharacterControll::ExitBirthday),
      eng::Message("ExitIntro", &CharacterControll::ExitIntro),
      eng::Message("TryListen", &CharacterControll::TryListen),
      eng::Message("StopListen", &CharacterControll::StopListen),
      eng::Message("Toggle", &CharacterControll::Toggle),
      eng::Message("CheckJumpSwing", &CharacterControll::CheckJumpSwing),
      eng::Message("CheckJumpTrampoline", &CharacterControll::CheckJumpTrampoline),
      eng::Message("DisableAssetsWakeUp", &CharacterControll::DisableAssetsWakeUp),
      eng::Message("EnableShower", &CharacterControll::EnableShower),
      eng::Message("SetMakeUp", &CharacterControll::SetMakeUp),
      eng::Message("BirthdayTex", &CharacterControll::BirthdayTex),
      eng::Message("DirtyTex", &CharacterControll::DirtyTex),
      eng::Message("IceTex", &CharacterControll::IceTex),
      eng::Message("SetHue", &CharacterControll::SetHue),
  };
  return entries;
}
