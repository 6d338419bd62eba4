// The food on a plate, dragged to the pet's mouth. While it is dragged the pet's head follows it and its
// mouth opens as it nears; released at the mouth the pet eats it (or, full or needing the toilet, refuses
// it); released anywhere else it flies back to its plate.
//
// "At the mouth": the food's trigger collider (a Collider3D on its object, in a scene with a
// PhysicsWorld3D) overlaps a trigger of the pet's mouth, the objects named "EatColl" and "EatColl2".
// A new press or drag is ignored until the food is home again.
#pragma once

#include <vector>

#include "engine/engine.h"

class CharacterControll;

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

class DragFood : public eng::Component {
 public:
  // --- run time ---------------------------------------------------------------------------------
  eng::Vec3 StartPos;                    // local position on the plate, taken at the first frame
  eng::Vec3 screenSpace;                 // the food's screen position at the press (pixels, depth)
  eng::Vec3 offset;                      // world offset from the finger to the food at the press
  bool canBack = false;                  // released and moving: home, or into the mouth
  bool EatColl = false;                  // at the mouth; after the release: being eaten
  bool EatMainChar = false;              // at the mouth, tested every dragged frame
  bool Dragged = false;                  // a drag is under way
  eng::Ref<eng::SpriteRenderer> Shadow;  // the plate's shadow: child 0 of the food's parent
  int HowMuchAd = 0;                     // kitchen meter points (FoodHolder::SetIt)
  int WhichOne = 0;                      // catalogue index
  float Distancee = 0;                   // how far the head is turned from straight ahead (0..0.71)
  eng::ObjectRef item;                   // the mouth point the food last reached while dragged

  // The meal: the meters rise, the teeth get dirty, the row is tidied.
  void EatIt();

  bool ReceivesTouches() const override { return true; }
  void OnFirstFrame() override;
  void OnPress(const eng::Touch& touch) override;
  void OnDrag(const eng::Touch& touch) override;
  void OnRelease(const eng::Touch& touch) override;
  void OnFrame() override;
  void OnContact(const eng::ContactEvent& contact) override;

 private:
  void WhileDragged(float dt);
  void GoHome(float dt);
  void Swallow(float dt);
  void FollowWithHead();
  bool TouchesMouth() const;
  // Where the finger is on the food's plane, or nothing without a camera.
  bool FingerOnPlane(const eng::Touch& touch, eng::Vec3* out) const;
  CharacterControll* Pet() const;
  eng::Animator* PetAnimator() const;

  float plane_z_ = 0;                   // world depth of the food's plane, taken at the press
  bool pressed_ = false;                // this press was taken (the food was home)
  bool refused_ = false;                // the pet refused at this press
  std::vector<eng::ObjectRef> mouths_;  // the mouth triggers the food overlaps now
};
