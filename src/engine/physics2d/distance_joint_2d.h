// A distance joint: keeps a point of this object's RigidBody2D at a distance from a point of another
// body, or from a fixed point of the world when none is connected. It holds while it is active and
// enabled and both bodies are in the world: disable it (or its object) to let go, enable it again
// to reconnect. Changing a field takes effect at the next step, as a new joint.
#pragma once

#include <cstdint>

#include "engine/component.h"

class b2Joint;

namespace eng {

class PhysicsWorld2D;
class RigidBody2D;

class DistanceJoint2D : public Component {
 public:
  Ref<RigidBody2D> connected_body;  // none: the joint holds to `connected_anchor` in the world
  Vec2 anchor;                      // local units on this object
  Vec2 connected_anchor;            // local units on the connected body's object, or world units
  float distance = -1;              // units; below 0: the distance when it connects
  bool max_distance_only = false;   // a rope: the points may come closer, never further apart
  bool enable_collision = false;    // the two bodies still collide with each other

  DistanceJoint2D();
  ~DistanceJoint2D() override;
  void OnActivate() override;
  void OnDeactivate() override;

  // Connects to another body (none: a point of the world) and enables the joint.
  void Connect(RigidBody2D* other, Vec2 other_anchor);
  bool IsConnected() const { return joint_ != nullptr; }
  float CurrentDistance() const;  // units between the two points now; 0 while not connected

 private:
  friend class PhysicsWorld2D;
  struct Built {
    RigidBody2D* body;
    RigidBody2D* other;
    Vec2 anchor, connected_anchor;
    float distance;
    bool max_distance_only, enable_collision;
    bool operator==(const Built&) const = default;
  };

  PhysicsWorld2D* world_ = nullptr;  // the world it has joined, while active
  b2Joint* joint_ = nullptr;         // owned by the world's Box2D world
  Built built_{};
};

}  // namespace eng
