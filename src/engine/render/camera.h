// A camera draws the world renderers of the layers it sees. It looks along its own +z axis.
// Screen positions are pixels of the game view from the top left (y down); viewport positions are
// the same in 0..1; the third coordinate is the distance in front of the camera.
#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {

// A camera's projection frozen for one frame's drawing.
struct CameraView {
  Vec3 position;
  Quat inverse_rotation;
  float width = 1, height = 1;  // view pixels
  float focal = 1;              // pixels per unit of (y / distance), perspective
  float pixels_per_unit = 1;    // orthographic
  bool orthographic = false;
  float near_clip = 0.05f;  // view z below this is behind the lens
  Vec3 Project(Vec3 world) const;
  // The camera's own space: origin at the lens, looking along +z, y up.
  Vec3 ToView(Vec3 world) const { return inverse_rotation.Rotate(world - position); }
  Vec3 ViewToScreen(Vec3 view) const;
  // Screen corners of a quad standing square to the lens at `world`: `local` corners scaled by `scale`.
  // False, and nothing written, when `world` is behind the lens.
  bool Billboard(Vec3 world, Vec3 scale, const Vec2 local[4], Vec2 corners[4]) const;
  // Screen pixels per world unit at view depth z (a length across the line of sight).
  float PixelsPerUnitAt(float z) const;
};

class Camera : public Component {
 public:
  Camera() { SetTraits(kTraitCamera); }
  bool orthographic = false;
  float field_of_view = 60;     // vertical, degrees (perspective)
  float ortho_half_height = 5;  // world units from the centre to the top edge (orthographic)
  float near_clip = 0.05f;
  float far_clip = 1000;
  int depth = 0;      // cameras draw in order of depth, lowest first
  bool clear = true;  // fill the view with `background` before drawing
  Color background{0.1f, 0.1f, 0.12f, 1};
  uint32_t culling_mask = 0xFFFFFFFFu;  // bit n: render layer n is drawn

  CameraView View() const;
  Vec3 WorldToScreen(Vec3 world) const { return View().Project(world); }
  Vec3 ScreenToWorld(Vec3 screen) const;  // screen.z: distance in front of the camera
  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 ScreenToViewport(Vec3 screen) const;
  Vec3 ViewportToScreen(Vec3 viewport) const;
  // The world point where the ray through a screen pixel meets the plane z = plane_z.
  Vec3 ScreenToWorldOnPlane(Vec2 screen, float plane_z) const;
  bool Sees(int layer) const { return (culling_mask >> layer) & 1u; }

  static Camera* Main();  // the active camera with the lowest depth, or nullptr

 private:
  float ViewWidth() const;
  float ViewHeight() const;
  float FocalY() const;  // pixels per unit of (y / distance)
};

}  // namespace eng
