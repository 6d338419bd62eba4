#include "rooms/bathroom/drag_soap.h"

#include "character/character_controll.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "house/tutorial_manager.h"
#include "rooms/bathroom/bathroom.h"
#include "rooms/bathroom/scene_care.h"
#include "rooms/bathroom/turn_toward.h"
#include "rooms/kitchen/toward.h"
#include "screens/ui_manager.h"
#include "services/sound_manager.h"
#include "state/value_manager.h"

namespace {

using namespace game::bath;

constexpr float kCleanLump = 40;     // bathroom meter points for soaping a dirty pet
constexpr float kHomeSpeed = 0.25f;  // local units per second, back to the dish
constexpr float kShadowRate = 3;     // of the way per second
constexpr float kTurnRate = 6;       // of the way per second
constexpr float kLookLayerRate = 5;  // weight per second of the pet's look layer
constexpr int kLookLayer = 1;
constexpr int kTutorialSoaped = 7;
// The pet's look follows the soap: 4 world units aside turn it fully, 3 above or below.
constexpr float kLookPerUnitX = 0.25f, kLookPerUnitY = 1.0f / 6;
constexpr eng::Color kShadowShown{1, 1, 1, 0.8f}, kShadowHidden{1, 1, 1, 0};
constexpr float kBubblePitchMin = 0.9f, kBubblePitchMax = 1.2f;
constexpr float kBubbleDelayMin = 0.1f, kBubbleDelayMax = 0.2f;  // seconds (real)

bool BathHeldBack() {
  return ValueManager::IsFreezed || UIManager::InUI;
}

void FadeShadow(const eng::Ref<eng::SpriteRenderer>& shadow, eng::Color to, float dt) {
  if (eng::SpriteRenderer* s = shadow.get())
    s->color = eng::Lerp(s->color, to, eng::Clamp01(kShadowRate * dt));
}

// The pet's look parameters, when its state machine has them.
void SetPetLook(eng::Vec3 soap) {
  eng::Animator* anim = PetAnimator();
  if (!anim || !anim->Controller() || anim->Controller()->FindParameter("LookAtKitchenX") < 0) return;
  anim->SetFloat("LookAtKitchenX", eng::Clamp01(soap.x * kLookPerUnitX + 0.5f));
  anim->SetFloat("LookAtKitchenY", eng::Clamp01(soap.y * kLookPerUnitY + 0.5f));
}

}  // namespace

void DragSoap::OnFirstFrame() {
  StartPos = Object().LocalPosition();
}

bool DragSoap::Held() const {
  return IsDraged && CanDrag && !BathHeldBack();
}

void DragSoap::OnPress(const eng::Touch&) {
  if (BathHeldBack() || !CanDrag) return;
  eng::Camera* camera = CameraOr(Cam);
  if (!camera) return;
  CharacterControll* pet = Pet();
  if (pet) pet->DisableAllPart();
  IsDraged = true;
  screenPoint = camera->WorldToScreen(Object().Position());
  offset = Object().Position() - FingerAtDepth(*camera, GetEngine(), screenPoint.z);
  if (Bathroom* bath = Bathroom::instance.get()) bath->EDCollBubblesAll(true);
  PlayState("None");
  if (!pet) return;
  pet->PlayAnim("Bathroom_Iddle", 0, 0, 0);
  if (ValueManager::IsDirty) {
    if (ValueManager* meters = ValueManager::instance.get()) meters->AddToRoomx(kCleanLump, kBathroom);
    pet->DirtyTex(1);  // clears the dirt flag (stored) and takes the dirt off
  }
}

void DragSoap::OnRelease(const eng::Touch&) {
  if (!ValueManager::IsFreezed && CanDrag) {
    if (Bathroom* bath = Bathroom::instance.get()) bath->DisableAllNotVisibleColl();
    if (InFirstRun()) TutorialManager::GoTo(kTutorialSoaped);
  }
  // A lifted finger drags nothing, also when the release itself is ignored (frozen, on its way home):
  // else the soap would follow the finger of a later touch that never pressed it.
  IsDraged = false;
  PlayState("Play");
}

void DragSoap::OnFrame() {
  const float dt = static_cast<float>(GetEngine().Time().delta);
  if (Held())
    FollowFinger(dt);
  else
    GoHome(dt);
}

void DragSoap::FollowFinger(float dt) {
  eng::Camera* camera = CameraOr(Cam);
  if (!camera) return;
  Object().SetPosition(FingerAtDepth(*camera, GetEngine(), screenPoint.z) + offset);
  FadeShadow(Shadow, kShadowHidden, dt);
  eng::GameObject* turner = RotationSave.get();
  eng::GameObject* target = LookAtObject.get();
  if (turner && target) {
    turner->SetRotation(LookRotation(target->Position() - turner->Position()));
    Object().SetRotation(eng::Slerp(Object().Rotation(), turner->Rotation(), eng::Clamp01(kTurnRate * dt)));
  }
  SetPetLook(Object().Position());
  AddPetLayerWeight(kLookLayer, kLookLayerRate * dt);
}

void DragSoap::GoHome(float dt) {
  if (Object().LocalPosition() != StartPos) {
    Object().SetLocalPosition(game::MoveToward(Object().LocalPosition(), StartPos, kHomeSpeed * dt));
    CanDrag = false;
  } else {
    CanDrag = true;
  }
  FadeShadow(Shadow, kShadowShown, dt);
  Object().SetLocalRotation(eng::Slerp(Object().LocalRotation(), {}, eng::Clamp01(kTurnRate * dt)));
  AddPetLayerWeight(kLookLayer, -kLookLayerRate * dt);
}

void DragSoap::PlayBubble() {
  eng::AudioSource* source = ChooseSource(AudioSrcs);
  if (!source) return;
  eng::Random& rng = GetEngine().Rng();
  source->pitch = rng.Range(kBubblePitchMin, kBubblePitchMax);
  source->PlayDelayed(rng.Range(kBubbleDelayMin, kBubbleDelayMax));
}

void DragSoap::PlayState(const char* state) {
  if (eng::Animator* anim = Anim.get()) anim->Play(state);
}
