/*
 * Carries a tool's touch through to its effect on the pet's teeth. A press starts a delayed
 * routine that turns on the tool's effect and trigger; a drag sets the flags by which OnFrame
 * steers the tool and the pet's look and counts the brush's time. A release cancels the routine,
 * settles the vacuum's reward and leaves OnFrame to fade the look out. The vacuum's contacts go
 * from TeethTrigger to a FoodBit, which hides its leaf, and the release then asks the pet whether
 * leaves remain.
 */
#include "rooms/bathroom/teeth_drag.h"

#include <memory>

#include "character/character_controll.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_router.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/contact_event.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "rooms/bathroom/scene_care.h"
#include "services/instance.h"

namespace {

using namespace game::bath;

constexpr int kLookLayer = 1;
constexpr double kWorkingAfter = 0.5;  // seconds (scaled) from the press until the tool works
constexpr double kSoundAfter = 0.2;    // seconds (real)
constexpr float kScrubFor = 3;         // seconds of one drag that clean the stain
constexpr float kLookRate = 15;        // of the way per second
constexpr float kLookOff = 0.1f;       // a look layer weight this low is put to 0
constexpr float kReachY = 1.7f;        // "VelYy" per unit of the finger's height on the screen
constexpr size_t kTeethMesh = 4;
const char* const kStain = "Vector1_FaceIceDirty";

float Stain(const CharacterControll& pet) {
  if (pet.Meshes.size() <= kTeethMesh) return 0;
  eng::SpriteRenderer* teeth = pet.Meshes[kTeethMesh].get();
  return teeth && teeth->material ? teeth->material->GetFloat(kStain) : 0;
}

// The finger in viewport units with y up (0 at the bottom of the screen, 1 at the top).
eng::Vec2 FingerViewport(eng::Engine& e) {
  const eng::Vec2 at = e.Input().Position();
  // The input's y grows downward, so a finger at 0.2 from the top becomes 0.8.
  return {at.x, 1 - at.y};
}

}  // namespace

// --- TeethDrag --------------------------------------------------------------------------------------

void TeethDrag::OnFirstFrame() {
  ShowWorking(false);
}

void TeethDrag::ShowWorking(bool shown) {
  game::SetActive(Trigger, shown);
  game::SetActive(Part, shown);
}

eng::Routine TeethDrag::ShowWorkingParts() {
  ShowWorking(false);
  co_await eng::Wait(kWorkingAfter);
  ShowWorking(true);
}

void TeethDrag::OnPress(const eng::Touch&) {
  StartRoutine(ShowWorkingParts());
  if (auto* anim = Object().Get<eng::Animator>()) anim->Play("EnterAnim");
  // Dragged waits for OnDrag, so a press without movement neither steers nor scrubs. Clearing
  // IsClick also breaks off a fade left from the last release; currentWeight stays, and the next
  // drag goes on from there.
  Dragged = false;
  IsClick = false;
  Timmer = 0;
  Collection = false;
  if (auto* sound = Object().Get<eng::AudioSource>()) sound->PlayDelayed(kSoundAfter);
}

void TeethDrag::OnDrag(const eng::Touch&) {
  Dragged = true;
  IsClick = true;
}

void TeethDrag::OnFrame() {
  const float dt = static_cast<float>(GetEngine().Time().delta);
  if (Dragged)
    WhileDragged(dt);
  else if (IsClick)
    FadeLook(dt);
}

void TeethDrag::WhileDragged(float dt) {
  const eng::Vec2 at = FingerViewport(GetEngine());
  // A finger at half height gives 0.85, one at the top 1.7.
  const float reach = at.y * kReachY;
  if (auto* anim = Object().Get<eng::Animator>()) {
    anim->SetFloat("VelXx", at.x);
    anim->SetFloat("VelYy", reach);
  }
  if (eng::Animator* pet = PetAnimator()) {
    pet->SetFloat("LookAtKitchenX", at.x);
    pet->SetFloat("LookAtKitchenY", reach);
  }
  // At 60 frames per second each step covers a quarter of the way: 0, 0.25, 0.4375. The clamp
  // keeps a frame longer than 1/15 s from overshooting 1.
  currentWeight = eng::Lerp(currentWeight, 1, eng::Clamp01(kLookRate * dt));
  SetPetLayerWeight(kLookLayer, currentWeight);
  if (!IsVacum && !Collection) Scrub(dt);
}

void TeethDrag::Scrub(float dt) {
  // Time counts for as long as the drag lasts, even while the finger rests; the next press starts
  // again from 0.
  Timmer += dt;
  if (Timmer < kScrubFor) return;
  // The stain fades out over 2 s and its reward follows (CharacterControll::SetDirtyTeeths).
  if (CharacterControll* pet = Pet(); pet && Stain(*pet) > 0) pet->SetDirtyTeeths(false);
  // Set even when there was no stain, so the check runs once per drag and not on each later frame.
  Collection = true;
}

void TeethDrag::FadeLook(float dt) {
  currentWeight = eng::Lerp(currentWeight, 0, eng::Clamp01(kLookRate * dt));
  SetPetLayerWeight(kLookLayer, currentWeight);
  eng::Animator* pet = PetAnimator();
  // A missing pet or layer reads as 0, which ends the fade at once.
  const float weight = pet && pet->LayerCount() > kLookLayer ? pet->LayerWeight(kLookLayer) : 0;
  // The Lerp nears 0 without reaching it, so a small rest is cut off. At 60 frames per second a
  // full weight drops below 0.1 on the ninth frame.
  if (weight > kLookOff) return;
  SetPetLayerWeight(kLookLayer, 0);
  IsClick = false;
}

void TeethDrag::OnRelease(const eng::Touch&) {
  // Ends a wait still pending: a touch shorter than 0.5 s never turns the trigger on, and the tool
  // cannot start working after it was let go.
  StopAllRoutines();
  ShowWorking(false);
  if (auto* anim = Object().Get<eng::Animator>()) anim->Play("BackAnim");
  Dragged = false;
  if (CharacterControll* pet = Pet()) {
    if (IsVacum && CharacterControll::IsDirtyTeeths && !pet->CheckIsThereLeafs()) pet->CollectCoinTeeths(1);
    // Reads the flags after the payment above, so it sees any change that call made to them.
    if (!CharacterControll::IsDirtyTeeths && !CharacterControll::IsDirtyTeeth2) pet->EdLeafs(false);
  }
  if (auto* sound = Object().Get<eng::AudioSource>()) sound->Stop();
}

// --- TeethTrigger, food bits ------------------------------------------------------------------------

void TeethTrigger::OnContact(const eng::ContactEvent& contact) {
  if (!IsVacum || contact.phase != eng::ContactPhase::Enter || contact.other_tag != "Finish") return;
  if (eng::GameObject* other = contact.other.get())
    if (auto* bit = other->Get<FoodBit>()) bit->SuckUp();
}

void FoodBit::OnFrame() {
  eng::GameObject* leaf = Leaf.get();
  if (leaf) Object().SetPosition(leaf->Position());
  // A hidden or lost leaf switches the trigger off, so a bit already sucked up is not met again;
  // if the leaf shows again, the bit senses again.
  if (auto* trigger = Object().Get<eng::Collider3D>()) trigger->SetEnabled(leaf && leaf->ActiveSelf());
}

void FoodBit::SuckUp() {
  game::SetActive(Leaf, false);
}

void FoodBits::OnFirstFrame() {
  CharacterControll* pet = Pet();
  if (!pet) return;
  // Hidden leaves get a bit too, since FoodBit follows their state by itself; empty references are
  // skipped. The list is read once, so a leaf added later has no bit.
  for (const eng::ObjectRef& leaf : pet->Leafs) {
    eng::GameObject* l = leaf.get();
    if (!l) continue;
    eng::GameObject* bit = GetEngine().CreateObject("FoodBit" + l->Name(), &Object());
    bit->SetTag("Finish");
    bit->SetPosition(l->Position());
    bit->Add<FoodBit>()->Leaf = leaf;
    auto* trigger = bit->Add<eng::SphereCollider3D>();
    trigger->is_trigger = true;
    trigger->radius = radius;
  }
}
