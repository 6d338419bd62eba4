// One foam bubble on the pet: a picture with a sphere trigger. Hidden (trigger off) until the soap
// touches it; then it grows to its authored size in the soap's colour; water or a tap washes it off
// (it shrinks and sinks), and it hides again.
#pragma once

#include "engine/engine.h"

namespace eng {
class SpriteRenderer;
class Collider3D;
}  // namespace eng

class Bubble : public eng::Component {
 public:
  // --- taken at the first frame -----------------------------------------------------------------
  eng::Ref<eng::SpriteRenderer> CurrectMesh;  // the bubble's picture; enabled: the bubble shows
  eng::Vec3 currectScale;                     // authored local scale
  eng::Vec3 StartPos;                         // authored local position
  eng::Vec3 NewPosition;                      // world point 3 units below the start, where it sinks

  // --- run time ---------------------------------------------------------------------------------
  bool ScaleIt = false;  // growing
  bool ISSoap = false;   // soaped since it was last reset
  bool IsWater = false;  // being washed off

  bool IsVisible() const;
  void SetCollider(bool on);
  void ClickOnBubble();  // a visible bubble starts washing off
  void SoapMouseUp();    // a hidden bubble turns its trigger off
  void BackToNormal();

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnContact(const eng::ContactEvent& contact) override;

 private:
  void Grow(float dt);
  void WashOff(float dt);
  eng::Collider3D* Trigger() const;
};
