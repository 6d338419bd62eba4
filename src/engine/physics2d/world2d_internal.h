// What the 2D world's source files share: Box2D's world and the conversions between scene units
// and Box2D's metres and radians. Internal to the physics code: no game header includes Box2D.
#pragma once

#include <box2d/box2d.h>

#include <cmath>

#include "engine/object.h"
#include "engine/physics/scene_membership.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/distance_joint_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigid_body_2d.h"

namespace eng {

struct PhysicsWorld2D::Box2D {
  b2World world{b2Vec2(0, 0)};
  b2Body* ground = nullptr;  // static, at the origin: what a joint holds to when no body is connected
};

namespace world2d {

using physics::Live;

inline b2Vec2 ToB2(Vec2 v, float units_per_metre) {
  return {v.x / units_per_metre, v.y / units_per_metre};
}
inline Vec2 FromB2(const b2Vec2& v, float units_per_metre) {
  return {v.x * units_per_metre, v.y * units_per_metre};
}
inline Vec2 XY(Vec3 v) {
  return {v.x, v.y};
}

// The angle about z of an object's world rotation, degrees.
inline float AngleOf(const GameObject& o) {
  return o.Rotation().ToEuler().z;
}

inline Quat TurnedBy(float degrees) {
  return Quat::AxisAngle({0, 0, 1}, degrees);
}

}  // namespace world2d
}  // namespace eng
