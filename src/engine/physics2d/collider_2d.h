// 2D colliders: the shapes an object brings to the 2D physics world of its scene while it is active
// and enabled (disabling one takes it out at once). A solid collider on an object with a RigidBody2D,
// or under one, is part of that body, and its contacts are the body's object's; without a body it is
// static and follows its object when code moves it. A trigger (a sensor) reports what overlaps it
// and pushes nothing; one without a body senses static colliders too. Contacts carry the objects'
// tags. Shapes scale with their object's x and y scale (a circle by the larger one) and are rebuilt
// when a field or the scale changes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/component.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld2D;
class RigidBody2D;

class Collider2D : public Component {
 public:
  bool is_trigger = false;  // senses overlaps (trigger contact events), pushes nothing
  Vec2 offset;              // local units from the object's origin
  float density = 1;        // kg per square unit; gives the body its mass
  float friction = 0.4f;    // 0 slides freely, 1 grips
  float bounciness = 0;     // restitution: 0 stops dead, 1 bounces back as fast

  Collider2D();
  ~Collider2D() override;
  void OnActivate() override;
  void OnDeactivate() override;

  // The object whose contacts this collider reports: its body's for a solid part of a body.
  GameObject& ContactObject() const;
  RigidBody2D* AttachedBody() const { return body_; }

  // A shape in the object's local units, before its scale: a circle, or a convex polygon.
  struct Geometry {
    bool circle = false;
    Vec2 center;  // circle
    float radius = 0;
    std::array<Vec2, 8> points{};  // polygon, counter-clockwise or not
    int count = 0;
    bool operator==(const Geometry&) const = default;
  };

 protected:
  virtual Geometry Shape() const = 0;

 private:
  friend class PhysicsWorld2D;
  // What the fixture was built from: a change rebuilds it.
  struct Built {
    Geometry geometry;
    Vec2 scale;
    Vec2 position_in_body;  // the object's place (units) and turn (degrees) in its body's frame
    float angle_in_body;
    bool is_trigger;
    float density, friction, bounciness;
    bool operator==(const Built&) const = default;
  };

  PhysicsWorld2D* world_ = nullptr;  // the world it has joined, while active
  uint32_t member_ = 0;              // its id in that world
  RigidBody2D* body_ = nullptr;      // the body it is part of, if any
  b2Body* own_body_ = nullptr;       // without a body: its own static (or, for a trigger, sensing) one
  b2Fixture* fixture_ = nullptr;
  Built built_{};
  Vec3 own_position_;  // where its own body was last put
  Quat own_rotation_;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;  // local units

 protected:
  Geometry Shape() const override;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};  // edge lengths, local units

 protected:
  Geometry Shape() const override;
};

// A convex polygon of 3 to 8 points; their hull is used. Without points yet it touches nothing.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;  // local units

 protected:
  Geometry Shape() const override;
};

}  // namespace eng
