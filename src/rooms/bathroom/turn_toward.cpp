/*
 * Builds a rotation from a direction by forming three perpendicular unit axes and reading a
 * quaternion off them.
 */
#include "rooms/bathroom/turn_toward.h"

#include <cmath>

namespace game::bath {

eng::Quat LookRotation(eng::Vec3 forward, eng::Vec3 up) {
  const eng::Vec3 f = forward.Normalized();
  const eng::Vec3 r = eng::Cross(up, f).Normalized();
  if (f.Length() == 0 || r.Length() == 0) return {};  // no direction, or straight up or down
  const eng::Vec3 u = eng::Cross(f, r);
  // The rotation whose matrix has columns r, u, f.
  const float trace = r.x + u.y + f.z;
  eng::Quat q;
  // The branches pick a square root that stays well above zero, since s is a divisor. Forward (0,
  // 0, 1) has trace 3, s 4 and no turn; (0, 0, -1) has trace -1 and takes the u.y branch, giving
  // (0, 1, 0, 0), a half turn about y.
  if (trace > 0) {
    const float s = std::sqrt(trace + 1) * 2;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, s / 4};
  } else if (r.x > u.y && r.x > f.z) {
    const float s = std::sqrt(1 + r.x - u.y - f.z) * 2;
    q = {s / 4, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (u.y > f.z) {
    const float s = std::sqrt(1 + u.y - r.x - f.z) * 2;
    q = {(u.x + r.y) / s, s / 4, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    const float s = std::sqrt(1 + f.z - r.x - u.y) * 2;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, s / 4, (r.y - u.x) / s};
  }
  return q.Normalized();
}

}  // namespace game::bath
