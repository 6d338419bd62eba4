// The 3D physics world of a scene, on Bullet: a component on one scene object. While it is active it
// steps with the frame (Engine::AddPhysics) and the bodies and colliders of its scene belong to it.
// It runs fixed internal steps fed by the frame's scaled time, so a time scale of 0 stops it, and
// the same inputs give the same results. Contacts are collected during the step and delivered to
// the components of both objects in phase 6 (Component::OnContact).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/fixed_steps.h"
#include "engine/physics/physics.h"

namespace eng {

class Camera;
class Collider3D;
class RigidBody3D;

struct RaycastHit3D {
  ObjectRef object;    // the object hit (a body's object for the body's solid colliders)
  Vec3 point;          // world position
  Vec3 normal;         // unit, out of the surface hit
  float distance = 0;  // from the ray's origin, world units
};

class PhysicsWorld3D : public Component, public Physics {
 public:
  Vec3 gravity{0, -9.81f, 0};    // m/s²
  double fixed_step = 1.0 / 60;  // seconds of one internal step
  int max_steps_per_frame = 8;   // internal steps in one frame at most; the time beyond is dropped

  PhysicsWorld3D();
  ~PhysicsWorld3D() override;

  // The world that bodies and colliders of that scene join: the scene's own active world, or, for
  // objects kept across loads, the first active one. nullptr when there is none.
  static PhysicsWorld3D* ForScene(SceneId scene);

  // The first collider along the ray (direction need not be unit), or nothing.
  std::optional<RaycastHit3D> Raycast(Vec3 origin, Vec3 direction, float max_distance,
                                      bool hit_triggers = true);
  // Through a screen pixel (from the top left) of the camera, up to its far clip: what a touch hits.
  std::optional<RaycastHit3D> RaycastFromScreen(const Camera& camera, Vec2 screen, bool hit_triggers = true);

  void OnActivate() override;
  void OnDeactivate() override;
  void Step(double dt) override;
  void DispatchContacts() override;

 private:
  friend class Collider3D;
  friend class RigidBody3D;
  struct Bullet;

  void Join(Collider3D& collider);
  void Leave(Collider3D& collider);
  void Join(RigidBody3D& body);
  void Leave(RigidBody3D& body);
  void LeaveAll();
  // The nearest body of this world on the collider's object or above it.
  RigidBody3D* BodyOf(const Collider3D& collider) const;
  // Makes a collider part of (or, for a trigger, riding) the body, or static for none.
  void Attach(Collider3D& collider, RigidBody3D* body);
  void Detach(Collider3D& collider);
  void AddOwnObject(Collider3D& collider);
  void InsertOwnObject(Collider3D& collider);
  void TakeOut(RigidBody3D& body);  // out of Bullet's world until the next Sync puts it back
  void RebuildShape(RigidBody3D& body);
  void Configure(RigidBody3D& body);

  // Brings Bullet's world up to date with the objects: departures, shapes, settings, code's moves.
  void Sync();
  void SyncCollider(Collider3D& collider);
  void SyncBody(RigidBody3D& body);
  void RunSteps(int steps);
  void CollectContacts();
  void WriteBackPoses();

  std::unique_ptr<Bullet> bullet_;
  std::vector<Collider3D*> colliders_;  // joined, in joining order
  std::vector<RigidBody3D*> bodies_;
  uint32_t next_member_ = 1;
  physics::FixedSteps steps_;
  ContactTracker contacts_;
};

}  // namespace eng
