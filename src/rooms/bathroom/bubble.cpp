/*
 * Runs a foam bubble through hidden, growing, shown and washing off. Contacts and taps only set
 * the flags ScaleIt and IsWater; OnFrame reads them and does the movement, and BackToNormal clears
 * them once the bubble has shrunk away. The scale and positions stored at the first frame are the
 * targets for growing, sinking and resetting, so they must be taken before anything moves the
 * bubble.
 */
#include "rooms/bathroom/bubble.h"

#include "engine/physics/collider_3d.h"
#include "engine/physics/contact_event.h"
#include "engine/render/sprite_renderer.h"
#include "rooms/bathroom/bathroom.h"
#include "rooms/bathroom/drag_soap.h"
#include "rooms/kitchen/toward.h"
#include "state/value_manager.h"

namespace {

constexpr float kSinkDepth = 3;  // world units below the start that a washed bubble sinks toward
// Speeds: a factor times a fresh whole number (upper bound excluded), local scale units per second,
// and world units per second for the sinking.
constexpr float kGrowFactor = 8;
constexpr int kGrowMin = 7, kGrowMax = 10;
constexpr float kShrinkFactor = 5;
constexpr int kShrinkMin = 6, kShrinkMax = 8;
constexpr int kSinkMin = 1, kSinkMax = 3;

}  // namespace

void Bubble::OnFirstFrame() {
  CurrectMesh = Object().Get<eng::SpriteRenderer>();
  currectScale = Object().LocalScale();
  StartPos = Object().LocalPosition();
  // A world point fixed once, while StartPos is local; the sinking therefore works on the world
  // position and the reset on the local one.
  NewPosition = Object().Position() - eng::Vec3{0, kSinkDepth, 0};
}

eng::Collider3D* Bubble::Trigger() const {
  return Object().Get<eng::Collider3D>();
}

bool Bubble::IsVisible() const {
  eng::SpriteRenderer* mesh = CurrectMesh.get();
  return mesh && mesh->Enabled();
}

void Bubble::SetCollider(bool on) {
  if (eng::Collider3D* trigger = Trigger()) trigger->SetEnabled(on);
}

void Bubble::OnFrame() {
  const float dt = static_cast<float>(GetEngine().Time().delta);
  if (ScaleIt) Grow(dt);
  if (IsWater) WashOff(dt);
}

void Bubble::Grow(float dt) {
  Object().SetLocalPosition(StartPos);
  const eng::Vec3 scale = Object().LocalScale();
  // Only x is compared. ScaleIt stays set after the full size is reached, so the bubble goes on
  // being held at StartPos until water or a tap clears the flag.
  if (scale.x == currectScale.x) return;
  // The range yields 7, 8 or 9, so the speed is 56, 64 or 72, drawn afresh each frame, which makes
  // the growth uneven.
  const float speed = kGrowFactor * static_cast<float>(GetEngine().Rng().Range(kGrowMin, kGrowMax));
  Object().SetLocalScale(game::MoveToward(scale, currectScale, speed * dt));
}

void Bubble::WashOff(float dt) {
  eng::Random& rng = GetEngine().Rng();
  const float sink = static_cast<float>(rng.Range(kSinkMin, kSinkMax));
  Object().SetPosition(game::MoveToward(Object().Position(), NewPosition, sink * dt));
  const eng::Vec3 scale = Object().LocalScale();
  if (scale.x > 0) {
    const float speed = kShrinkFactor * static_cast<float>(rng.Range(kShrinkMin, kShrinkMax));
    Object().SetLocalScale(game::MoveToward(scale, {}, speed * dt));
  }
  // The scale is read again after the step, so a bubble that reaches zero is hidden in this same
  // frame.
  if (Object().LocalScale().x <= 0) BackToNormal();
}

void Bubble::OnContact(const eng::ContactEvent& contact) {
  if (contact.phase != eng::ContactPhase::Enter || ValueManager::IsFreezed) return;
  eng::GameObject* other = contact.other.get();
  if (other && other->Name() == "Soap") {
    if (auto* soap = other->Get<DragSoap>()) soap->PlayBubble();
    eng::SpriteRenderer* mesh = CurrectMesh.get();
    // ISSoap lets the growth start once per soaping; rubbing the bubble again only replays the
    // soap's effect and takes on the current soap's material below.
    if (!ISSoap && mesh) {
      mesh->SetEnabled(true);
      Object().SetLocalScale(0);
      ScaleIt = true;
      ISSoap = true;
    }
    if (mesh) mesh->material = Bathroom::CurrectColor;
    return;
  }
  if (contact.other_tag == "Water") {
    IsWater = true;
    ScaleIt = false;
  }
}

void Bubble::ClickOnBubble() {
  if (!IsVisible()) return;
  IsWater = true;
  ScaleIt = false;
}

void Bubble::SoapMouseUp() {
  // A visible bubble keeps its trigger, because water can only reach it through a contact.
  if (!IsVisible()) SetCollider(false);
}

void Bubble::BackToNormal() {
  if (eng::SpriteRenderer* mesh = CurrectMesh.get()) mesh->SetEnabled(false);
  Object().SetLocalPosition(StartPos);
  Object().SetLocalScale(currectScale);
  ISSoap = false;
  IsWater = false;
  ScaleIt = false;
  // With the trigger off, the hidden bubble takes no more contacts until SetCollider turns it on
  // again.
  SetCollider(false);
}
