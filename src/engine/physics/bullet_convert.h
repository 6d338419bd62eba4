// Our maths to Bullet's and back. Internal to the physics code: no game header includes Bullet.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/math.h"

namespace eng {

inline btVector3 ToBt(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBt(Vec3 position, Quat rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}
inline Vec3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline Quat FromBt(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}

}  // namespace eng
