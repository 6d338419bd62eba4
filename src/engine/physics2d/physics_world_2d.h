// The 2D physics world of a scene, on Box2D: a component on one scene object. While it is active it
// steps with the frame (Engine::AddPhysics), and the RigidBody2D, Collider2D and DistanceJoint2D
// components of its scene belong to it. It runs fixed sub-steps fed by the frame's scaled time, so
// a time scale of 0 stops it, 30 and 60 frames a second give the same motion, and the same inputs
// give the same run bit for bit.
//
// The 2D world lies in the x-y plane of the scene (y up); an angle is degrees counter-clockwise
// about z. Every length, position and speed in the 2D API is in scene units; `units_per_metre`
// maps them to Box2D's metres once, here (Box2D is tuned for moving bodies of 0.1 to 10 m).
//
// Contacts are collected after every sub-step and delivered in phase 6 to the components of both
// objects (Component::OnContact, with the same ContactEvent as the 3D world; z is 0). A handler may
// spawn and remove objects. A body or collider removed, or queued for removal, takes part in no
// later sub-step and reports no further contact; its partners get an Exit.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/fixed_steps.h"
#include "engine/physics/physics.h"
#include "engine/physics2d/collider_2d.h"

class b2Body;
class b2Shape;
struct b2Vec2;

namespace eng {

class DistanceJoint2D;
class RigidBody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;  // valid until the next change to the scene
  ObjectRef object;                // the collider's object (its body's, for a body's solid collider)
  Vec2 point;                      // scene units
  Vec2 normal;                     // unit, out of the surface hit
  float distance = 0;              // from the ray's origin, scene units
};

class PhysicsWorld2D : public Component, public Physics {
 public:
  Vec2 gravity{0, -9.81f};       // scene units per s²
  float units_per_metre = 1;     // scene units in one of Box2D's metres, above 0; set before activation
  double fixed_step = 1.0 / 60;  // seconds of one sub-step
  int max_steps_per_frame = 8;   // sub-steps in one frame at most; the time beyond is dropped
  int velocity_iterations = 8;   // solver passes per sub-step
  int position_iterations = 3;

  PhysicsWorld2D();
  ~PhysicsWorld2D() override;

  // The world that bodies, colliders and joints of that scene join: the scene's own active world,
  // or, for objects kept across loads, the first active one. nullptr when there is none.
  static PhysicsWorld2D* ForScene(SceneId scene);

  // Queries see the scene as it is now (code's moves included). Results come in joining order.
  // The colliders containing the point.
  std::vector<Collider2D*> OverlapPoint(Vec2 point, bool hit_triggers = true);
  // The colliders overlapping a circle, or a box of `size` turned by `degrees` about its centre.
  std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius, bool hit_triggers = true);
  std::vector<Collider2D*> OverlapBox(Vec2 center, Vec2 size, float degrees = 0, bool hit_triggers = true);
  // The first collider along the ray (direction need not be unit), or nothing.
  std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float max_distance,
                                      bool hit_triggers = true);

  void OnActivate() override;
  void OnDeactivate() override;
  void Step(double dt) override;
  void DispatchContacts() override;

 private:
  friend class Collider2D;
  friend class RigidBody2D;
  friend class DistanceJoint2D;
  struct Box2D;

  void Join(RigidBody2D& body);
  void Leave(RigidBody2D& body);
  void Join(Collider2D& collider);
  void Leave(Collider2D& collider);
  void Join(DistanceJoint2D& joint);
  void Leave(DistanceJoint2D& joint);
  void LeaveAll();
  // The nearest body of this world on the collider's object or above it.
  RigidBody2D* BodyOf(const Collider2D& collider) const;
  void Attach(Collider2D& collider);  // builds its fixture on its body, or on a body of its own
  void Detach(Collider2D& collider);
  Collider2D::Built BuildOf(const Collider2D& collider) const;
  b2Body* HolderOf(const Collider2D& collider) const;  // the Box2D body its fixture is on
  void BuildFixture(Collider2D& collider);             // none for a shape of no area: it touches nothing
  void DropFixture(Collider2D& collider);
  void CreateB2Body(RigidBody2D& body);
  void DestroyJointsOn(const b2Body* body);

  // Brings Box2D's world up to date with the objects: departures, shapes, settings, code's moves.
  void Sync();
  void SyncBody(RigidBody2D& body);
  void SyncCollider(Collider2D& collider);
  void SyncJoint(DistanceJoint2D& joint);
  void CollectContacts();
  void WriteBackPoses();
  // The id its contacts go by: its body's for a solid part of a body, its own otherwise.
  static uint32_t ContactMember(const Collider2D& collider);
  std::vector<Collider2D*> Overlapping(const b2Shape& shape, b2Vec2 at, float radians, bool hit_triggers);
  static std::vector<Collider2D*> InJoiningOrder(std::vector<Collider2D*> colliders);

  std::unique_ptr<Box2D> box2d_;
  std::vector<RigidBody2D*> bodies_;  // joined, in joining order
  std::vector<Collider2D*> colliders_;
  std::vector<DistanceJoint2D*> joints_;
  uint32_t next_member_ = 1;
  physics::FixedSteps steps_;
  ContactTracker contacts_;
};

}  // namespace eng
