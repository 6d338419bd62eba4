// What the 3D world's two source files share: Bullet's world, the broadphase groups, and where
// objects and colliders sit in Bullet's terms. Internal to the physics code.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/physics/rigid_body_3d.h"
#include "engine/physics/scene_membership.h"

namespace eng {

// Bullet's default pools hold 4096 contacts and as many pair algorithms, megabytes written through
// whenever a scene is built; our scenes touch a few dozen pairs, and past the pools Bullet takes
// from the heap.
inline btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

struct PhysicsWorld3D::Bullet {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

namespace world3d {

// Broadphase groups: static and kinematic objects never pair with each other; triggers see all.
constexpr int kAll = btBroadphaseProxy::AllFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kStaticMask = kAll ^ kStaticGroup;
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;

using physics::Live;

inline btTransform PoseOf(const GameObject& o) {
  return ToBt(o.Position(), o.Rotation());
}

// A collider's shape sits at its centre, carried by the object's transform.
inline btTransform PoseOf(const Collider3D& c) {
  return ToBt(c.Object().LocalToWorld().TransformPoint(c.center), c.Object().Rotation());
}

// Where a collider sits relative to the body it belongs to.
inline btTransform OffsetFrom(const RigidBody3D& body, const Collider3D& c) {
  return PoseOf(body.Object()).inverse() * PoseOf(c);
}

// The component whose collision object it is: a RigidBody3D or a Collider3D.
inline Component& OwnerOf(const btCollisionObject& o) {
  return *static_cast<Component*>(o.getUserPointer());
}

}  // namespace world3d
}  // namespace eng
