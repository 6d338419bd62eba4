// Small vector maths for transforms, the camera and drawing.
// World space: x right, y up, z away from the camera (a camera looks along its +z).
// Angles in the public API are degrees; rotations about z turn counter-clockwise on screen.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  // Exact comparison without a tolerance: results that differ only by rounding are unequal.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  // Explicit, so that a 2D value does not become a 3D one at z = 0 unnoticed.
  constexpr explicit Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  static constexpr Vec3 One() { return {1, 1, 1}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vec3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  // A vector too short to have a usable direction gives zero instead of dividing by almost
  // nothing, so the result is not always of unit length.
  Vec3 Normalized() const {
    float l = Length();
    return l > 1e-12f ? *this / l : Vec3{};
  }
};

// Multiplies component by component, as for a per-axis scale; Dot is the one that sums the
// products.
constexpr Vec3 Scale(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr float Dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Order matters: Cross of the x axis and the y axis is +z, and swapping the arguments negates the
// result.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vec3 a, Vec3 b) {
  return (a - b).Length();
}
// t is not clamped here or in the overloads below, so values outside 0..1 extrapolate: Lerp(0, 10,
// 1.5) is 15. Apply Clamp01 to t where overshoot is unwanted.
constexpr float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}
// NaN fails both comparisons and is returned as it is.
constexpr float Clamp01(float v) {
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// A rotation, by default the identity. Its operations assume unit length; rounding from long
// chains of products can be removed with Normalized.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  static Quat AxisAngle(Vec3 axis, float degrees);
  // Euler angles in degrees, applied z first, then x, then y (the usual order for a y-up scene).
  static Quat Euler(Vec3 degrees);
  Vec3 ToEuler() const;
  Quat operator*(const Quat& o) const;
  Vec3 Rotate(Vec3 v) const;
  // This is the conjugate, which equals the inverse only at unit length.
  Quat Inverse() const { return {-x, -y, -z, w}; }
  Quat Normalized() const;
  // Compares components, so q and -q are unequal although they rotate alike.
  bool operator==(const Quat&) const = default;
};
// Takes the shorter way between two unit quaternions. t is expected in 0..1 and is not clamped.
Quat Slerp(Quat a, Quat b, float t);

// Column-major 4x4 matrix; m[c][r].
struct Mat4 {
  // Starts as the identity. Each inner group is a column, so the translation sits in m[3][0] to
  // m[3][2].
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
  Mat4 operator*(const Mat4& o) const;
  Vec3 TransformPoint(Vec3 p) const;
  Vec3 TransformVector(Vec3 v) const;
  Mat4 Inverse() const;  // general inverse; identity when singular
};

struct Color {
  // Opaque white by default, which leaves another colour unchanged when multiplied with it.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // Each byte is scaled to 0..1: 0xFF8000 gives r = 1, g = 128 / 255, about 0.502, and b = 0.
    // Bits above the lowest 24 are ignored, so alpha comes only from the second argument.
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  // Tints channel by channel, alpha included. Nothing is clamped, so factors above 1 can leave the
  // 0..1 range.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};
// Blends the four channels independently, without premultiplying by alpha.
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Axis-aligned rectangle: x, y is the top-left corner in screen space (y down).
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  // All four edges count as inside, so two rectangles that touch both contain the points on their
  // shared edge, and one of zero size still contains its corner. A negative width or height
  // contains nothing.
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
  bool operator==(const Rect&) const = default;
};

// Point-in-convex-or-concave polygon test (even-odd rule).
bool PointInPolygon(Vec2 p, const Vec2* poly, int count);

}  // namespace eng
