/*
 * Ties the pet's face and the tool's own state machine to the finger holding this object. A press
 * starts the reaction and schedules the foam, drags steer the pet's look, each frame feeds the
 * finger's position to the brush blend, and the release undoes all of it. The click flag, set only
 * for brush tools, links the press to the per-frame work; objects with other names take just the
 * look steps.
 */
#include "rooms/bathroom/brush_drag.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "character/character_controll.h"
#include "engine/animation/animator.h"
#include "engine/input/input_router.h"
#include "engine/render/camera.h"
#include "rooms/bathroom/scene_care.h"
#include "services/instance.h"

namespace {

using namespace game::bath;

constexpr int kLookLayer = 1, kCleanerLayer = 3, kSqueezeLayer = 5;
constexpr float kEnterFade = 0.03f, kBackFade = 0.3f;  // seconds
constexpr double kFoamAfter = 0.5;                     // seconds (scaled)
constexpr float kReachY = 2.1f;  // "VelYy" per unit of the finger's height on the screen
constexpr float kLookPerUnit = 1.0f / 6;

// The whole name must match, since both ranges are given with their ends. Only the name is
// lowered, so the second argument must already be in lower case.
bool NameIs(const std::string& name, const char* lower) {
  return std::equal(name.begin(), name.end(), lower, lower + std::char_traits<char>::length(lower),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

bool BrushDrag::IsCleaner() const {
  return NameIs(Object().Name(), "teethcleaner");
}

bool BrushDrag::IsBrushTool() const {
  return NameIs(Object().Name(), "toothbrush") || IsCleaner();
}

void BrushDrag::OnFirstFrame() {
  if (CharacterControll* pet = Pet()) animChar = pet->Anim;
}

eng::Vec3 BrushDrag::FingerInWorld() const {
  eng::Camera* camera = CameraOr(cam);
  return camera ? FingerAtDepth(*camera, GetEngine(), screenSpace.z) : eng::Vec3{};
}

void BrushDrag::OnPress(const eng::Touch&) {
  eng::Animator* pet = animChar.get();
  if (IsBrushTool()) {
    click = true;
    if (pet) pet->SetFloat("BlinkEffect", 1);
    if (eng::Animator* brush = Brush.get()) brush->CrossFadeFixed("EnterAnim", kEnterFade);
    // A release within this half second cancels the call, so a quick tap shows no foam.
    CallLater(kFoamAfter, [this] { StartPart(); });
  }
  SetPetLayerWeight(kLookLayer, 1);
  // Kept so that the look is worked out from where the tool was at the press, without a jump when
  // the finger lands off its centre.
  offset = Object().Position() - FingerInWorld();
}

void BrushDrag::OnDrag(const eng::Touch&) {
  eng::Animator* pet = animChar.get();
  if (!pet) return;
  const eng::Vec3 at = FingerInWorld() + offset;
  // World -3 to 3 maps onto 0 to 1 and is clamped beyond that: at.x = 1.5 gives 1.5 / 6 + 0.5 =
  // 0.75.
  pet->SetFloat("LookAtKitchenX", eng::Clamp01(at.x * kLookPerUnit + 0.5f));
  pet->SetFloat("LookAtKitchenY", eng::Clamp01(at.y * kLookPerUnit + 0.5f));
}

void BrushDrag::OnFrame() {
  if (!click || !IsBrushTool()) return;
  eng::Animator* brush = Brush.get();
  if (!brush) return;
  const eng::Vec2 at = GetEngine().Input().Position();
  brush->SetFloat("VelXx", at.x);
  // A finger a quarter of the way down the screen gives (1 - 0.25) * 2.1 = 1.575.
  brush->SetFloat("VelYy", (1 - at.y) * kReachY);  // viewport height, y up
}

void BrushDrag::OnRelease(const eng::Touch&) {
  SetPetLayerWeight(kLookLayer, 0);
  click = false;
  if (!IsBrushTool()) return;
  CancelCalls();  // a foam still to come
  // Cancelling stops only foam that is still pending; this hides foam already showing.
  DisableEnablePart(0);
  SetPetLayerWeight(kSqueezeLayer, 0);
  eng::Animator* pet = animChar.get();
  if (pet) pet->SetFloat("BlinkEffect", 0);
  if (eng::Animator* brush = Brush.get()) brush->CrossFadeFixed("BackAnim", kBackFade);
  if (IsCleaner())
    if (CharacterControll* p = Pet()) p->PlayAnim("NormalIddle", 0.1f, kCleanerLayer, 0);
}

void BrushDrag::StartPart() {
  DisableEnablePart(1);
}

void BrushDrag::DisableEnablePart(int i) {
  if (!Particlex.empty()) game::SetActive(Particlex[0], i != 0);
}

std::span<const eng::MessageEntry> BrushDrag::Messages() const {
  static const eng::MessageEntry kMessages[] = {
      eng::Message("StartPart", &BrushDrag::StartPart),
      eng::Message("DisableEnablePart", &BrushDrag::DisableEnablePart),
  };
  return kMessages;
}
