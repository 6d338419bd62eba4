// A physics world as the frame sees it: stepped in phase 5, its contacts dispatched in phase 6.
// The 2D (Box2D) and 3D (Bullet) worlds implement it and register with Engine::AddPhysics.
#pragma once

namespace eng {

class Physics {
 public:
  virtual ~Physics() = default;
  virtual void Step(double dt) = 0;     // scaled seconds
  virtual void DispatchContacts() = 0;  // collected during Step, delivered to components now
};

}  // namespace eng
