/*
 * Lets the player drag the shower head, which pours drops, sound and effects while held and then
 * glides home. The slider picks normal, hot or cold, and that kind selects the pet's animations
 * and the clip. OnPress starts the drop routine, OnRelease ends it and plays the closing
 * animation, and OnFrame moves the head and decides through CanDrag whether a new press counts.
 * Freezing takes over through DeleteFrozen: it stops the water, waits, thaws the pet and clears
 * the shared ValueManager::IsFreezed flag, which blocks pressing, releasing and gliding home while
 * set.
 */
#include "rooms/bathroom/drag_shower.h"

#include <algorithm>

#include "character/character_controll.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/statics.h"
#include "engine/ui/slider.h"
#include "rooms/bathroom/bathroom.h"
#include "rooms/bathroom/scene_care.h"
#include "rooms/kitchen/toward.h"
#include "services/instance.h"
#include "state/value_manager.h"

eng::Ref<DragShower> DragShower::instance;

namespace {

eng::StaticReset reset{[] { DragShower::instance = {}; }};

using namespace game::bath;

struct KindStates {
  const char *start, *idle, *end;
};
// Indexed by Kind, so the rows must stay in the order normal, hot, cold.
constexpr KindStates kStates[] = {{"Shower_Start", "Shower_Iddle", "Shower_End"},
                                  {"HotShower_Start", "HotShower_Iddle", "HotShower_End"},
                                  {"ColdShower_Start", "ColdShower_Iddle", "ColdShower_End"}};

constexpr float kHotBelow = 0.3f, kColdAbove = 0.7f;
constexpr float kMinY = 0.058f, kMaxY = 0.077f;         // local height range while held
constexpr float kHomeSpeed = 0.25f;                     // local units per second
constexpr double kDropEvery = 0.1;                      // seconds (scaled)
constexpr double kDropLife = 0.5;                       // seconds (scaled) before the oldest drop goes
constexpr double kEffectHideAfter = 0.6;                // seconds (scaled)
constexpr double kOverlayAfter = 0.6, kOverlayFor = 3;  // seconds (scaled)
constexpr float kFrozenFor = 5, kPokedFree = 0.1f;      // seconds (scaled)
constexpr double kFrozenExit = 0.4;                     // seconds (scaled)
constexpr double kLeaveInFirstRun = 0.5;                // seconds (scaled)

}  // namespace

void DragShower::OnCreate() {
  // The port is filled only when this object became the instance; a duplicate must not take the
  // slot.
  if (game::RegisterOrRemoveObject(instance, this)) game::Register(ShowerPort::slot, this);
}

void DragShower::OnFirstFrame() {
  StartPos = Object().LocalPosition();
  RunWater(false);
}

DragShower::Kind DragShower::Temperature() const {
  // Without a slider the water is normal. The limits themselves also count as normal: 0.3 and 0.7
  // are neither hot nor cold.
  const float v = Slid ? Slid->value : 0.5f;
  if (v > kColdAbove) return kCold;
  if (v < kHotBelow) return kHot;
  return kNormal;
}

eng::ParticleSystem* DragShower::Effect(const eng::ObjectRef& o) const {
  eng::GameObject* g = o.get();
  return g ? g->Get<eng::ParticleSystem>() : nullptr;
}

void DragShower::RunWater(bool on) {
  // Gathers the water's own effect, those of its first two children and OtherEff[0]. The hot
  // water's steam, OtherEff[1], is not included and is started and stopped by the press and
  // release. Missing effects come through as null and are skipped.
  std::vector<eng::ParticleSystem*> effects;
  if (eng::GameObject* water = EffWater.get()) {
    effects.push_back(water->Get<eng::ParticleSystem>());
    for (int c = 0; c < std::min(2, water->ChildCount()); ++c)
      effects.push_back(water->Child(c)->Get<eng::ParticleSystem>());
  }
  if (!OtherEff.empty()) effects.push_back(OtherEff[0].get());
  for (eng::ParticleSystem* effect : effects) {
    if (!effect) continue;
    if (on)
      effect->Play();
    else
      effect->Stop();
  }
}

void DragShower::StopWater() {
  if (eng::AudioSource* sound = AudioSrc.get()) sound->Stop();
  RunWater(false);
  RemoveDrops();
}

void DragShower::RemoveDrops() {
  // Walks a copy of the child list, so removing drops cannot disturb the loop.
  if (eng::GameObject* drops = CaseForWater.get())
    for (eng::GameObject* drop : std::vector<eng::GameObject*>(drops->Children())) GetEngine().Remove(drop);
}

// --- press, hold, release ---------------------------------------------------------------------------

void DragShower::OnPress(const eng::Touch&) {
  if (ValueManager::IsFreezed || !CanDrag) return;
  eng::Camera* camera = CameraOr(Cam);
  if (!camera) return;
  if (CharacterControll* pet = Pet()) pet->DisableAllPart();
  // Without this, a new press within 0.6 s of the last release would have its water hidden by the
  // earlier call.
  CancelCalls();  // a pending DisableParticle
  if (Bathroom* bath = Bathroom::instance.get()) game::SetActive(bath->CollDestroy, true);
  IsDraged = true;

  game::SetActive(EffWater, true);
  RunWater(true);
  StartRoutine(CreateWater());

  // The depth has to be stored before the offset is worked out, as both the offset and the later
  // dragging use it to place the finger in the world.
  screenPoint = camera->WorldToScreen(Object().Position());
  offset = Object().Position() - FingerAtDepth(*camera, GetEngine(), screenPoint.z);

  const Kind kind = Temperature();
  SetAnims(kind, true);
  eng::AudioSource* sound = AudioSrc.get();
  if (sound) {
    sound->clip = kind < static_cast<int>(ListOfClips.size()) ? ListOfClips[kind] : nullptr;
    sound->loop = kind != kCold;  // the cold splash is heard once
    sound->Play();
  }
  if (kind == kHot && OtherEff.size() > 1)
    if (eng::ParticleSystem* steam = OtherEff[1].get()) steam->Play();
}

void DragShower::OnRelease(const eng::Touch&) {
  if (ValueManager::IsFreezed) return;
  if (eng::AudioSource* sound = AudioSrc.get()) sound->Stop();
  RunWater(false);
  // Ends the endless CreateWater loop. It must come before WaterEffEnter is started below, or that
  // routine would be stopped too.
  StopAllRoutines();
  CallLater(kEffectHideAfter, [this] { DisableParticle(); });
  RemoveDrops();

  Bathroom* bath = Bathroom::instance.get();
  // CanDrag is false while the head is still gliding home. The press was refused then, so there is
  // no animation to close.
  if (CanDrag) {
    IsDraged = false;
    const Kind kind = Temperature();
    if (kind == kCold) {
      SetAnims(kCold, false);
    } else if (kind == kHot) {
      SetAnims(kHot, false);
      if (OtherEff.size() > 1)
        if (eng::ParticleSystem* steam = OtherEff[1].get()) steam->Stop();
    } else {
      StartRoutine(WaterEffEnter());
      SetAnims(kNormal, false);
    }
    // Started on the bath, not here, so that the shower's own StopAllRoutines does not end it.
    if (bath) bath->StartRoutine(bath->WaitSec());
  }
  if (bath && InFirstRun()) bath->StartRoutine(bath->WaitUnload(kLeaveInFirstRun));
}

void DragShower::OnFrame() {
  const float dt = static_cast<float>(GetEngine().Time().delta);
  if (IsDraged && CanDrag) {
    eng::Camera* camera = CameraOr(Cam);
    if (!camera) return;
    Object().SetPosition(FingerAtDepth(*camera, GetEngine(), screenPoint.z) + offset);
    eng::Vec3 local = Object().LocalPosition();
    // The finger sets the world position first; the limits are local, so they are applied
    // afterwards. The head moves freely in x, stays between 0.058 and 0.077 in y, and has z held
    // at 0.
    Object().SetLocalPosition({local.x, std::clamp(local.y, kMinY, kMaxY), 0});
    return;
  }
  if (ValueManager::IsFreezed) return;
  if (Object().LocalPosition() != StartPos) {
    // Presses are refused until the head is exactly at StartPos. From 0.05 units away, at 0.25
    // units per second, that takes about 0.2 s.
    Object().SetLocalPosition(game::MoveToward(Object().LocalPosition(), StartPos, kHomeSpeed * dt));
    CanDrag = false;
  } else {
    CanDrag = true;
  }
}

// --- water ------------------------------------------------------------------------------------------

eng::Routine DragShower::CreateWater() {
  // The first drop appears before any wait, so water falls as soon as the head is pressed. The
  // loop has no exit of its own; release and freezing end it through StopAllRoutines.
  for (;;) {
    CreatePrefab();
    co_await eng::Wait(kDropEvery);
    if (eng::GameObject* drops = CaseForWater.get(); drops && drops->ChildCount() > 0)
      GetEngine().Remove(drops->Child(0), kDropLife);
  }
}

void DragShower::CreatePrefab() {
  eng::GameObject* drops = CaseForWater.get();
  if (!drops || !PrefabWater) return;
  const eng::Vec3 nozzle = Object().Position();
  // Drops start at the head's x and y but at the container's depth. Being its children is what
  // lets RemoveDrops find them.
  GetEngine().Spawn(PrefabWater, {nozzle.x, nozzle.y, drops->Position().z}, {}, drops);
}

void DragShower::DisableParticle() {
  game::SetActive(EffWater, false);
}

void DragShower::SetAnims(int i, bool z) {
  CharacterControll* pet = Pet();
  if (!pet || i < 0 || i > kCold) return;
  const KindStates& states = kStates[i];
  if (z) {
    pet->PlayAnim(states.start, 0.01f, 0, 0);
    return;
  }
  eng::Animator* anim = pet->Anim.get();
  // The closing animation plays only from the matching idle state. If the release comes while the
  // start animation is still running, the pet goes straight to "Bathroom_Iddle".
  const bool in_idle = anim && anim->IsInState(0, states.idle);
  pet->PlayAnim(in_idle ? states.end : "Bathroom_Iddle", 0.01f, 0, 0);
}

eng::Routine DragShower::WaterEffEnter() {
  co_await eng::Wait(kOverlayAfter);
  // An overlay already on screen is not restarted. Left undisturbed, it is hidden 3.6 s after the
  // release: 0.6 s before it shows and 3 s on view.
  if (!game::IsShown(WaterEffUI)) ShowFromStart(WaterEffUI);
  co_await eng::Wait(kOverlayFor);
  game::SetActive(WaterEffUI, false);
}

// --- freezing ---------------------------------------------------------------------------------------

void DragShower::DeleteFrozen(int i) {
  DragShower* shower = instance.get();
  if (shower && shower->IsActiveAndEnabled()) shower->StartFreezeTimer(i);
}

void DragShower::StartFreezeTimer(int i) {
  // Drops any earlier timer, so a call with a value other than 1 replaces the 5 s wait with one of
  // 0.1 s and frees the pet early.
  StopAllRoutines();
  float delay = kPokedFree;
  if (i == 1) {
    StartRoutine(FrozenED(1));
    delay = kFrozenFor;
  }
  StartRoutine(WaitToDeleteFrozen(delay));
}

eng::Routine DragShower::FrozenED(int i) {
  if (i == 1) {
    ShowFromStart(FrozenUI);
    co_return;
  }
  eng::GameObject* overlay = FrozenUI.get();
  if (!overlay) co_return;
  if (auto* anim = overlay->Get<eng::Animator>()) anim->Play("Exit");
  co_await eng::Wait(kFrozenExit);
  overlay->SetActive(false);
}

eng::Routine DragShower::WaitToDeleteFrozen(float time) {
  // OnRelease returns early while IsFreezed is set, so the drag and the water are ended here
  // instead.
  IsDraged = false;
  StopWater();
  game::SetActive(EffWater, false);
  co_await eng::Wait(time);
  SetAnims(kCold, false);
  if (CharacterControll* pet = Pet()) pet->IceTex(1);
  // From here on OnFrame can bring the head home again, and presses count once it has arrived.
  ValueManager::IsFreezed = false;
  // Every routine of the shower ends here, but the overlay's own exit still hides it afterwards: an
  // overlay left shown, however faded, is not what the player should be left with.
  StopAllRoutines();
  StartRoutine(FrozenED(0));
}

std::span<const eng::MessageEntry> DragShower::Messages() const {
  // DeleteFrozen is static, so its entry ignores the component it is sent to and goes through the
  // instance.
  static const eng::MessageEntry kMessages[] = {
      {"DeleteFrozen",
       [](eng::Component&, const eng::MessageArg& a) { DragShower::DeleteFrozen(eng::ArgInt(a)); }},
      eng::Message("DisableParticle", &DragShower::DisableParticle),
  };
  return kMessages;
}
