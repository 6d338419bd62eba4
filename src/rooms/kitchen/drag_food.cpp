/*
 * Carries one food through press, drag, release and the flight that follows. The touch handlers
 * set flags, and OnFrame chooses the step from them: testing for the mouth while Dragged,
 * swallowing when canBack and EatColl are both set, flying home when canBack stands alone. Whether
 * the pet refuses is settled at the press and acted on at the release. An accepted meal raises the
 * meters at the release, while the plate is removed only once the food has shrunk away.
 */
#include "rooms/kitchen/drag_food.h"

#include <algorithm>
#include <array>

#include "character/character_controll.h"
#include "engine/animation/animator.h"
#include "engine/physics/contact_event.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/pref_store.h"
#include "house/house_notes.h"
#include "house/room_manager.h"
#include "house/tutorial_manager.h"
#include "rooms/kitchen/food_holder.h"
#include "rooms/kitchen/food_manager.h"
#include "rooms/kitchen/toward.h"
#include "services/house_rooms.h"
#include "state/value_manager.h"

namespace {

using namespace game::house_rooms;

constexpr float kFull = 100;
constexpr float kBathroomNeededToEat = 20;  // below it the pet needs the toilet first
constexpr float kLump = 50;                 // meter points of a special item, and of any meal in the tutorial
constexpr int kTutorialFed = 3;

// Layers of the pet's house state machine used while feeding.
constexpr int kBodyLayer = 0, kHeadLayer = 1, kMouthLayer = 2, kReachLayer = 3;

// Head turn per world unit of the food's offset from the mouth (full turn at 2 units aside, 4 above or
// below).
constexpr float kLookPerUnitX = 0.25f, kLookPerUnitY = 0.125f;

// Scales and speeds of the food: units per second of its own scale and local position, and world units
// per second toward the mouth.
constexpr float kRestScale = 1.5f, kDraggedScale = 1.9f;
constexpr float kGrowSpeed = 10, kShrinkSpeed = 15, kHomeScaleSpeed = 30;
constexpr float kHomeSpeed = 40, kIntoMouthSpeed = 10;
constexpr float kHomeSnap = 0.1f, kShadowBackWithin = 3, kSwallowedScale = 0.1f;
constexpr float kShadowFadeRate = 3;  // of the way per second
constexpr eng::Color kShadowShown{0, 0, 0, 1}, kShadowHidden{0, 0, 0, 0};

const std::array<const char*, 2> kMouthPoints{"EatColl", "EatColl2"};

// The pet's reaction to a food ("LikeDislike"): 1 a favourite, 2 disliked, 3 a potion, 4 the elixir.
int Reaction(int food) {
  switch (food) {
    case 5:
    case 10:
    case 13:
      return 1;
    case 1:
    case 18:
    case 29:
      return 2;
    case 36:
    case 37:
    case 38:
      return 3;
    case 39:
      return 4;
    default:
      return 0;
  }
}

// Weights build up from frame to frame until OnRelease zeroes them; a layer the animator lacks is
// skipped.
void AddLayerWeight(eng::Animator* anim, int layer, float amount) {
  if (anim && layer < anim->LayerCount()) anim->SetLayerWeight(layer, anim->LayerWeight(layer) + amount);
}

void FadeShadow(const eng::Ref<eng::SpriteRenderer>& shadow, eng::Color to, float dt) {
  // Covers a share of the remaining difference, 6% for a 0.02 s frame; the clamp stops a long
  // frame from overshooting.
  if (eng::SpriteRenderer* s = shadow.get())
    s->color = eng::Lerp(s->color, to, eng::Clamp01(kShadowFadeRate * dt));
}

}  // namespace

void DragFood::OnFirstFrame() {
  // Kept in local space, so home stays right if the plate itself moves.
  StartPos = Object().LocalPosition();
  if (eng::GameObject* plate = Object().Parent(); plate && plate->ChildCount() > 0)
    Shadow = plate->Child(0)->Get<eng::SpriteRenderer>();
}

void DragFood::OnPress(const eng::Touch& touch) {
  // A press during the flight leaves this false, which makes OnDrag and OnRelease ignore the rest
  // of that touch too.
  pressed_ = !canBack;
  if (!pressed_) return;
  eng::Vec3 position = Object().Position();
  // Must be set before FingerOnPlane is called, which projects the finger onto this depth.
  plane_z_ = position.z;
  if (eng::Camera* camera = eng::Camera::Main()) screenSpace = camera->WorldToScreen(position);
  eng::Vec3 finger;
  offset = FingerOnPlane(touch, &finger) ? position - finger : eng::Vec3{};

  ValueManager* meters = ValueManager::instance.get();
  // Kitchen 99 with bathroom 20 is accepted; kitchen 100, or bathroom 19.9, is refused, and so is
  // a missing ValueManager.
  refused_ = !meters || !(meters->RoomValues[kKitchen].Valuee < kFull) ||
             !(meters->RoomValues[kBathroom].Valuee >= kBathroomNeededToEat);
  CharacterControll* pet = Pet();
  if (!pet) return;
  if (refused_) {
    pet->PlayAnim("NoEat", 0, kMouthLayer, 0);
    pet->PlayAnim("Empty", 0, kBodyLayer, 0);
  } else {
    pet->PlayAnim("Empty", 0, kBodyLayer, 0);
    pet->PlayAnim("Eat_Start", 0, kMouthLayer, 0);
    if (eng::Animator* anim = PetAnimator()) anim->SetInt("LikeDislike", Reaction(WhichOne));
  }
}

void DragFood::OnDrag(const eng::Touch& touch) {
  if (canBack || !pressed_) return;
  Dragged = true;
  float dt = static_cast<float>(GetEngine().Time().delta);
  eng::Vec3 finger;
  // Without a camera the food stays where it is, but it still scales and its shadow still fades.
  if (FingerOnPlane(touch, &finger)) Object().SetPosition(finger + offset);
  Object().SetLocalScale(
      game::MoveToward(Object().LocalScale(), eng::Vec3::One() * kDraggedScale, kGrowSpeed * dt));
  FadeShadow(Shadow, kShadowHidden, dt);
  FollowWithHead();
}

void DragFood::OnRelease(const eng::Touch&) {
  if (!pressed_) return;
  pressed_ = false;
  Dragged = false;
  CharacterControll* pet = Pet();
  // Both flags come from the last dragged frame. EatMainChar can stay true after a meal or a
  // refusal, but EatColl is cleared, so a later tap without a dragged frame does not count as
  // feeding.
  if (EatColl && EatMainChar) {
    if (refused_) {
      if (pet) pet->PlayAnim("NoEatReaction", 0, kBodyLayer, 0);
      EatColl = false;  // the food goes home untouched
    } else {
      EatIt();
      if (pet) pet->PlayAnim("EatEnd", 0, kBodyLayer, 0);
    }
  } else if (pet) {
    pet->CheckIddleState(false);
  }
  // Starts the flight in every case: EatColl is still true only for an accepted meal, which sends
  // OnFrame to Swallow rather than GoHome.
  canBack = true;
  if (eng::Animator* anim = PetAnimator())
    for (int layer : {kHeadLayer, kMouthLayer, kReachLayer})
      if (layer < anim->LayerCount()) anim->SetLayerWeight(layer, 0);
}

void DragFood::OnFrame() {
  float dt = static_cast<float>(GetEngine().Time().delta);
  if (Dragged)
    WhileDragged(dt);
  else if (canBack && EatColl)
    Swallow(dt);
  else if (canBack)
    GoHome(dt);
}

void DragFood::WhileDragged(float dt) {
  eng::Animator* anim = PetAnimator();
  // At 0.02 s a frame the head layer gains 0.2 and the reach layer 0.1, so from zero they get to 1
  // in five and ten frames.
  AddLayerWeight(anim, kHeadLayer, 10 * dt);
  AddLayerWeight(anim, kReachLayer, 5 * dt);
  EatMainChar = TouchesMouth();
  AddLayerWeight(anim, kMouthLayer, (EatMainChar ? 5 : -5) * dt);
  // Follows the test both ways, so food dragged past the mouth and away again is not eaten.
  EatColl = EatMainChar;
}

void DragFood::OnContact(const eng::ContactEvent& contact) {
  eng::GameObject* other = contact.other.get();
  if (!other || std::find(kMouthPoints.begin(), kMouthPoints.end(), other->Name()) == kMouthPoints.end())
    return;
  if (contact.phase == eng::ContactPhase::Enter) {
    // A list rather than a flag, because the food can overlap both mouth points and leaving one
    // must not end contact with the other.
    mouths_.push_back(other);
    // Remembered after the overlap ends, but not changed once the drag is over, so Swallow keeps
    // one destination.
    if (Dragged) item = other;
  } else if (contact.phase == eng::ContactPhase::Exit) {
    std::erase(mouths_, eng::ObjectRef(other));
  }
}

bool DragFood::TouchesMouth() const {
  return std::any_of(mouths_.begin(), mouths_.end(),
                     [](const eng::ObjectRef& m) { return static_cast<bool>(m); });
}

void DragFood::FollowWithHead() {
  eng::Animator* anim = PetAnimator();
  if (!anim) return;
  // The head turns toward the food from the mouth; without a mouth point, from the world's origin.
  eng::Vec3 from;
  if (CharacterControll* pet = Pet())
    if (eng::GameObject* mouth = pet->Object().FindDescendant(kMouthPoints[0])) from = mouth->Position();
  eng::Vec3 aside = Object().Position() - from;
  // 0.5 is straight ahead: food 1 unit toward +x gives 0.75, and 2 units or more gives 1. The y
  // value needs 4 units for the same full turn.
  anim->SetFloat("LookAtKitchenX", eng::Clamp01(aside.x * kLookPerUnitX + 0.5f));
  anim->SetFloat("LookAtKitchenY", eng::Clamp01(aside.y * kLookPerUnitY + 0.5f));
  Distancee =
      eng::Vec2{anim->GetFloat("LookAtKitchenX") - 0.5f, anim->GetFloat("LookAtKitchenY") - 0.5f}.Length();
}

void DragFood::Swallow(float dt) {
  // This is the length of the scale vector, not one axis: a uniform scale passes the test at about
  // 0.058 per axis.
  if (Object().LocalScale().Length() > kSwallowedScale) {
    Object().SetLocalScale(game::MoveToward(Object().LocalScale(), {}, kShrinkSpeed * dt));
    // Into the mouth last reached; shrinking in place when none was (released at the mouth at once).
    if (eng::GameObject* mouth = item.get())
      Object().SetPosition(game::MoveToward(Object().Position(), mouth->Position(), kIntoMouthSpeed * dt));
    return;
  }
  Object().SetLocalScale(0);
  // canBack stays set, so if the food is still there on the next frame OnFrame runs GoHome, which
  // restores its scale and lets it be pressed again.
  EatColl = false;
  eng::GameObject* group = Object().Parent();
  // The FoodHolder sits two levels up: food, then group, then plate, the same layout
  // FoodHolder::FoodObject walks down.
  FoodHolder* plate = group && group->Parent() ? group->Parent()->Get<FoodHolder>() : nullptr;
  FoodManager* manager = FoodManager::instance.get();
  if (plate && manager) manager->RemoveFood(plate->WhichOne);  // rebuilds the row: this plate goes
}

void DragFood::GoHome(float dt) {
  float away = eng::Distance(Object().LocalPosition(), StartPos);
  if (away <= kHomeSnap) {
    Object().SetLocalPosition(StartPos);
    Object().SetLocalScale(kRestScale);
    if (eng::SpriteRenderer* s = Shadow.get()) s->color = kShadowShown;
    // Only here does the food accept presses again.
    canBack = false;
    return;
  }
  Object().SetLocalPosition(game::MoveToward(Object().LocalPosition(), StartPos, kHomeSpeed * dt));
  Object().SetLocalScale(
      game::MoveToward(Object().LocalScale(), eng::Vec3::One() * kRestScale, kHomeScaleSpeed * dt));
  if (away <= kShadowBackWithin) FadeShadow(Shadow, kShadowShown, dt);
}

void DragFood::EatIt() {
  auto raise = [](int room, float amount) { game::RaiseMeter(room, amount); };
  // An unset "IsTutorial" reads as 0 and so counts as the tutorial, where any food, even 36 to 39,
  // gives 50 kitchen points and nothing else.
  if (GetEngine().Prefs().GetInt("IsTutorial", 0) == 0) {
    TutorialManager::GoTo(kTutorialFed);
    raise(kKitchen, kLump);
  } else {
    // Food 36, 37 or 38 raises a single meter by 50 and 39 raises four; any other adds its own
    // HowMuchAd to the kitchen meter.
    switch (WhichOne) {
      case 36:
        raise(kLiving, kLump);
        break;
      case 37:
        raise(kKitchen, kLump);
        break;
      case 38:
        raise(kBedroom, kLump);
        break;
      case 39:
        for (int room : {kLiving, kKitchen, kBathroom, kBedroom}) raise(room, kLump);
        break;
      default:
        raise(kKitchen, static_cast<float>(HowMuchAd));
    }
  }
  if (CharacterControll* pet = Pet()) pet->EdLeafs(true);
  if (FoodManager* manager = FoodManager::instance.get()) manager->TryRefresh();
}

// Touch positions are fractions of the view, so 0.5 on a view 1080 pixels wide becomes 540. On
// failure *out is left untouched, so callers must check the result.
bool DragFood::FingerOnPlane(const eng::Touch& touch, eng::Vec3* out) const {
  eng::Camera* camera = eng::Camera::Main();
  if (!camera) return false;
  const eng::Renderer& view = GetEngine().Render();
  eng::Vec2 pixels{touch.pos.x * static_cast<float>(view.ViewWidth()),
                   touch.pos.y * static_cast<float>(view.ViewHeight())};
  *out = camera->ScreenToWorldOnPlane(pixels, plane_z_);
  return true;
}

CharacterControll* DragFood::Pet() const {
  // Prefers the room manager's pet and searches the engine only when there is no manager or it
  // holds none.
  if (RoomManager* rooms = RoomManager::instance.get())
    if (CharacterControll* pet = rooms->Main.get()) return pet;
  return GetEngine().FindComponent<CharacterControll>();
}

eng::Animator* DragFood::PetAnimator() const {
  CharacterControll* pet = Pet();
  return pet ? pet->Anim.get() : nullptr;
}
