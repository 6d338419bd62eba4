// Colliders: the shapes an object brings to the 3D physics world of its scene while it is active.
// A solid collider on an object with a RigidBody3D, or under one, is part of that body (its contacts
// are the body's object's); without a body it is static and follows its object when code moves it.
// A trigger senses what overlaps it and pushes nothing; it moves with the body above it, if any.
// Colliders scale with their object (a sphere by its largest axis).
#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"

class btCollisionShape;
class btCollisionObject;

namespace eng {

class PhysicsWorld3D;
class RigidBody3D;

class Collider3D : public Component {
 public:
  bool is_trigger = false;  // senses overlaps (trigger contact events), pushes nothing
  Vec3 center;              // local units from the object's origin

  Collider3D();
  ~Collider3D() override;
  void OnActivate() override;
  void OnDeactivate() override;

 protected:
  // The shape for an object of this (positive) scale, about its own origin.
  virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;
  // The authored size the shape is built from; a change rebuilds the shape.
  virtual Vec3 Dimensions() const = 0;

 private:
  friend class PhysicsWorld3D;
  friend class RigidBody3D;
  // The object's scale or the authored size changed since the shape was built (or there is none).
  bool ShapeOutdated() const;
  // Builds the shape for the object's current scale; returns the old one, to be freed only once
  // nothing in Bullet refers to it.
  std::unique_ptr<btCollisionShape> BuildShape();

  PhysicsWorld3D* world_ = nullptr;  // the world it has joined, while active
  RigidBody3D* body_ = nullptr;      // the body it is part of (solid) or moves with (trigger)
  bool joined_as_trigger_ = false;
  std::unique_ptr<btCollisionShape> shape_;
  Vec3 shape_scale_, shape_dimensions_;            // what shape_ was built for
  std::unique_ptr<btCollisionObject> own_object_;  // a trigger's or a static collider's
};

class BoxCollider3D : public Collider3D {
 public:
  Vec3 size = Vec3::One();  // edge lengths, local units

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
  Vec3 Dimensions() const override { return size; }
};

class SphereCollider3D : public Collider3D {
 public:
  float radius = 0.5f;  // local units

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
  Vec3 Dimensions() const override { return {radius, radius, radius}; }
};

// The mesh is built anew when its object's scale or the number of vertices or triangles changes;
// after other edits, re-enable the collider. An empty mesh collides with nothing.
class MeshCollider3D : public Collider3D {
 public:
  std::vector<Vec3> vertices;  // local units
  std::vector<int> triangles;  // three vertex indices per triangle; unused when convex
  bool convex = false;         // the hull of the vertices; a dynamic body needs it

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
  Vec3 Dimensions() const override;
};

}  // namespace eng
