/*
 * Maps points between the world, the camera's own space and pixels of the game view. View() copies
 * the object's pose and the lens into a CameraView, which projects by way of camera space;
 * ScreenToWorld takes the same steps backwards from the live camera. Both read the view size from
 * the engine's last draw list. Screen y runs down while camera y runs up, so y changes sign in
 * each direction.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace eng {

float Camera::ViewWidth() const {
  return static_cast<float>(GetEngine().LastDrawList().width);
}
float Camera::ViewHeight() const {
  return static_cast<float>(GetEngine().LastDrawList().height);
}

float Camera::FocalY() const {
  // A view 600 pixels high at 60 degrees gives 300 / tan(30), about 520.
  return 0.5f * ViewHeight() / std::tan(0.5f * field_of_view * kDegToRad);
}

CameraView Camera::View() const {
  CameraView v;
  v.position = Object().Position();
  v.inverse_rotation = Object().Rotation().Inverse();
  v.width = ViewWidth();
  v.height = ViewHeight();
  v.orthographic = orthographic;
  v.focal = FocalY();
  v.pixels_per_unit = 0.5f * v.height / ortho_half_height;
  v.near_clip = near_clip;
  return v;
}

Vec3 CameraView::Project(Vec3 world) const {
  return ViewToScreen(ToView(world));
}

float CameraView::PixelsPerUnitAt(float z) const {
  if (orthographic) return pixels_per_unit;
  return focal / (z > 1e-6f ? z : 1e-6f);
}

Vec3 CameraView::ViewToScreen(Vec3 local) const {
  if (orthographic)
    return {width * 0.5f + local.x * pixels_per_unit, height * 0.5f - local.y * pixels_per_unit, local.z};
  // Holding the divisor above zero keeps points behind the lens from being mirrored; the z
  // returned is still the true depth.
  float z = local.z > 1e-6f ? local.z : 1e-6f;
  return {width * 0.5f + local.x / z * focal, height * 0.5f - local.y / z * focal, local.z};
}

bool CameraView::Billboard(Vec3 world, Vec3 scale, const Vec2 local[4], Vec2 corners[4]) const {
  Vec3 center = ToView(world);
  if (center.z < near_clip) return false;
  for (int i = 0; i < 4; ++i) {
    // The offset is added in camera space at the centre's depth, so the one near test covers all
    // four corners.
    Vec3 p = ViewToScreen(center + Vec3{local[i].x * scale.x, local[i].y * scale.y, 0});
    corners[i] = {p.x, p.y};
  }
  return true;
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  float w = ViewWidth(), h = ViewHeight();
  Vec3 local;
  if (orthographic) {
    float ppu = 0.5f * h / ortho_half_height;
    local = {(screen.x - w * 0.5f) / ppu, (h * 0.5f - screen.y) / ppu, screen.z};
  } else {
    float f = FocalY();
    local = {(screen.x - w * 0.5f) / f * screen.z, (h * 0.5f - screen.y) / f * screen.z, screen.z};
  }
  return Object().Position() + Object().Rotation().Rotate(local);
}

Vec3 Camera::ScreenToViewport(Vec3 s) const {
  return {s.x / ViewWidth(), s.y / ViewHeight(), s.z};
}
Vec3 Camera::ViewportToScreen(Vec3 v) const {
  return {v.x * ViewWidth(), v.y * ViewHeight(), v.z};
}
Vec3 Camera::WorldToViewport(Vec3 world) const {
  return ScreenToViewport(WorldToScreen(world));
}
Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  return ScreenToWorld(ViewportToScreen(viewport));
}

Vec3 Camera::ScreenToWorldOnPlane(Vec2 screen, float plane_z) const {
  // Two depths on the same pixel fix its ray in either projection. A plane behind the camera still
  // yields a point, with negative t.
  Vec3 a = ScreenToWorld({screen.x, screen.y, 1});
  Vec3 b = ScreenToWorld({screen.x, screen.y, 2});
  Vec3 dir = b - a;
  // The ray runs along the plane, so the point at depth 1 is returned.
  if (std::fabs(dir.z) < 1e-9f) return a;
  float t = (plane_z - a.z) / dir.z;
  return a + dir * t;
}

Camera* Camera::Main() {
  if (Camera* drawn = Engine::Current().Render().MainCamera(); drawn && drawn->IsActiveAndEnabled())
    return drawn;
  Camera* best = nullptr;
  // Among equal depths the camera found first stays.
  for (Camera* c : Engine::Current().FindComponents<Camera>())
    if (c->IsActiveAndEnabled() && (!best || c->depth < best->depth)) best = c;
  return best;
}

}  // namespace eng
