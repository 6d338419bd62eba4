/*
 * Eases the camera towards the frog's height while the frog climbs and leaves it still otherwise.
 * OnFirstFrame keeps the starting place, which StartPosCamera restores for a new run; OnFrame
 * compares the frog's height with that of the frame before, kept in CurrentPos.
 */
#include "minigames/flip_the_frog/camera_follow.h"

#include <cmath>

#include "engine/statics.h"
#include "services/instance.h"

eng::Ref<CameraFollow> CameraFollow::Instance;

namespace {
eng::StaticReset reset{[] { CameraFollow::Instance = {}; }};

// Spherical interpolation of two positions taken as vectors: the direction turns, the length blends.
eng::Vec3 SlerpVectors(eng::Vec3 a, eng::Vec3 b, float t) {
  float la = a.Length(), lb = b.Length();
  // A vector of no length has no direction to turn, so the blend is straight.
  if (la < 1e-6f || lb < 1e-6f) return eng::Lerp(a, b, t);
  eng::Vec3 ua = a / la, ub = b / lb;
  float cos_angle = std::clamp(eng::Dot(ua, ub), -1.0f, 1.0f);
  float angle = std::acos(cos_angle);
  eng::Vec3 dir = ua;
  if (angle > 1e-5f) dir = (ua * std::sin((1 - t) * angle) + ub * std::sin(t * angle)) / std::sin(angle);
  return dir * eng::Lerp(la, lb, t);
}
}  // namespace

void CameraFollow::OnCreate() {
  game::Register(Instance, this);
}

void CameraFollow::OnFirstFrame() {
  startCamPos = Object().LocalPosition();
  if (eng::GameObject* p = Player.get()) CurrentPos = p->LocalPosition().y;
}

void CameraFollow::StartPosCamera() {
  Object().SetLocalPosition(startCamPos);
  if (eng::GameObject* p = Player.get()) CurrentPos = p->LocalPosition().y;
}

void CameraFollow::OnFrame() {
  eng::GameObject* p = Player.get();
  if (!p) return;
  float y = p->LocalPosition().y;
  if (y > CurrentPos) {
    eng::Vec3 at = Object().LocalPosition();
    // With a delta of 1/60 s, t is 5 / 60, about 0.083; the clamp keeps a long frame from
    // overshooting.
    float t = std::clamp(kFollow * static_cast<float>(GetEngine().Time().delta), 0.0f, 1.0f);
    eng::Vec3 to = SlerpVectors(at, {0, y, kDepth}, t);
    // Upwards only: the camera never follows a fall.
    if (to.y > at.y) Object().SetLocalPosition({to.x, to.y, to.z});
  }
  CurrentPos = y;
}
