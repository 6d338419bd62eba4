/*
 * Implements the rotations, matrices and polygon test declared in the header. Quaternions come
 * from an axis and angle or from Euler angles, and combine by multiplication; TRS turns one into a
 * matrix together with a position and a scale. Rotate, Slerp and TRS expect unit quaternions and
 * do not normalise their inputs. Matrices and quaternions both act on column vectors, so in a
 * product the right-hand factor applies first. Degenerate input gets a fixed fallback: a zero
 * quaternion normalises to the identity, and a singular matrix inverts to it.
 */
#include "engine/math.h"

namespace eng {

// The quaternion holds half the angle: 90 degrees about z gives about (0, 0, 0.707, 0.707). A zero
// axis leaves only w, and Rotate then returns its vector unchanged.
Quat Quat::AxisAngle(Vec3 axis, float degrees) {
  Vec3 n = axis.Normalized();
  float h = degrees * kDegToRad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::Euler(Vec3 d) {
  return AxisAngle({0, 1, 0}, d.y) * AxisAngle({1, 0, 0}, d.x) * AxisAngle({0, 0, 1}, d.z);
}

Vec3 Quat::ToEuler() const {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  float sinx = 2 * (w * x - y * z);
  // Rounding can push the value slightly past 1, where asin would return NaN.
  sinx = std::clamp(sinx, -1.0f, 1.0f);
  float ex = std::asin(sinx);
  float ey, ez;
  // Beyond about 89.2 degrees of x rotation, the y and z turns act about nearly the same axis and
  // cannot be told apart. The other branch sets z to 0 and puts the combined turn into y.
  if (std::fabs(sinx) < 0.9999f) {
    ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
    ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
  } else {
    ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    ez = 0;
  }
  // asin and atan2 give signed angles; negative ones are moved up by a full turn, so -30 becomes
  // 330.
  auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
  return {wrap(ex * kRadToDeg), wrap(ey * kRadToDeg), wrap(ez * kRadToDeg)};
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Equals q * v * inverse(q) for a unit quaternion, at the cost of two cross products. For 90
// degrees about z and v = (1, 0, 0), t is (0, 1.414, 0), t * w adds (0, 1, 0) and the last cross
// product adds (-1, 0, 0), giving (0, 1, 0).
Vec3 Quat::Rotate(Vec3 v) const {
  Vec3 q{x, y, z};
  Vec3 t = Cross(q, v) * 2.0f;
  return v + t * w + Cross(q, t);
}

Quat Quat::Normalized() const {
  float l = std::sqrt(x * x + y * y + z * z + w * w);
  if (l < 1e-12f) return {};
  return {x / l, y / l, z / l, w / l};
}

Quat Slerp(Quat a, Quat b, float t) {
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation; flipping one when the dot product is negative makes the blend
  // take the shorter way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // For nearly equal rotations sin(th) approaches 0 and the division below loses precision, so a
  // straight blend is normalised instead.
  if (d > 0.9995f) {
    Quat r{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)};
    return r.Normalized();
  }
  float th = std::acos(d);
  float s = std::sin(th);
  float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// Scales first, then rotates, then translates. Each of the first three columns is the image of a
// local axis, multiplied by that axis's scale.
Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
  Mat4 out;
  // The rotation matrix's columns straight from the quaternion.
  float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z, xy = r.x * r.y, xz = r.x * r.z, yz = r.y * r.z;
  float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
  Vec3 cx = Vec3{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)} * s.x;
  Vec3 cy = Vec3{2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)} * s.y;
  Vec3 cz = Vec3{2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)} * s.z;
  out.m[0][0] = cx.x, out.m[0][1] = cx.y, out.m[0][2] = cx.z, out.m[0][3] = 0;
  out.m[1][0] = cy.x, out.m[1][1] = cy.y, out.m[1][2] = cy.z, out.m[1][3] = 0;
  out.m[2][0] = cz.x, out.m[2][1] = cz.y, out.m[2][2] = cz.z, out.m[2][3] = 0;
  out.m[3][0] = t.x, out.m[3][1] = t.y, out.m[3][2] = t.z, out.m[3][3] = 1;
  return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += m[k][row] * o.m[c][k];
      r.m[c][row] = s;
    }
  return r;
}

// Treats the matrix as affine: the fourth row is ignored and there is no perspective divide.
Vec3 Mat4::TransformPoint(Vec3 p) const {
  return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
          m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
          m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out the translation column, for directions and offsets. Scale still applies, so a unit
// vector may not stay unit length.
Vec3 Mat4::TransformVector(Vec3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::Inverse() const {
  // The flat index is 4 * column + row, so a[12] to a[14] hold the translation. Each inv entry
  // below is a cofactor already placed in its transposed position and still to be divided by the
  // determinant.
  const float* a = &m[0][0];
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expands along the first column, reusing the cofactors already computed.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Mat4 out;
  // The limit is absolute, so very small scales count as singular too: a uniform scale of 1e-7 has
  // a determinant of 1e-21 and yields the identity.
  if (std::fabs(det) < 1e-20f) return out;
  float* o = &out.m[0][0];
  for (int i = 0; i < 16; ++i) o[i] = inv[i] / det;
  return out;
}

// Counts the edges crossed by a ray going from p towards +x; an odd number means inside. j trails
// i and starts at the last vertex, which includes the closing edge. A count of 0 returns false.
bool PointInPolygon(Vec2 p, const Vec2* poly, int count) {
  bool inside = false;
  for (int i = 0, j = count - 1; i < count; j = i++) {
    // The one-sided comparison counts a vertex shared by two edges consistently and rejects
    // horizontal edges, so the division below never has a zero divisor.
    if (((poly[i].y > p.y) != (poly[j].y > p.y)) &&
        (p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x))
      inside = !inside;
  }
  return inside;
}

}  // namespace eng
