// What drawing components see while the frame is drawn: a projection to screen pixels and the
// calls that append triangles, text and hit areas to the frame.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_scratch.h"
#include "engine/render/sprite.h"

namespace eng {

class Camera;

// A place a finger can reach, in draw order; the input router tests them topmost first.
struct HitArea {
  enum class Kind : uint8_t { Graphic, Button, Slider, InputField, TouchZone };
  ObjectId object;  // the object drawn (a graphic's or a touch zone's)
  Kind kind = Kind::Graphic;
  Vec2 poly[4];          // screen pixels: top-left, top-right, bottom-right, bottom-left
  bool ellipse = false;  // the ellipse inside the quad, not the whole quad
  bool interactable = true;
  bool Contains(Vec2 px) const;
};

// A visible text label, for the `ui` listing and accessibility.
struct TextArea {
  ObjectId object;
  std::string text;
  Vec2 poly[4];
};

class DrawContext {
 public:
  // `scratch`: buffers kept across frames by the caller; null: the context's own.
  explicit DrawContext(DrawList& list, std::vector<HitArea>& hits, std::vector<TextArea>& texts,
                       DrawScratch* scratch = nullptr)
      : list_(list), hits_(hits), texts_(texts), scratch_(scratch ? scratch : &own_scratch_) {}
  DrawContext(const DrawContext&) = delete;
  DrawContext& operator=(const DrawContext&) = delete;

  // The pass: a world camera, or a canvas (camera nullptr) mapping canvas units to pixels.
  void BeginWorld(const Camera* camera);
  void BeginCanvas(float scale, Vec2 center_px) {
    camera_ = nullptr;
    canvas_scale_ = scale;
    canvas_center_ = center_px;
  }
  bool InCanvas() const { return camera_ == nullptr; }
  const Camera* CurrentCamera() const { return camera_; }
  // The world pass's frozen projection (null in a canvas pass).
  const CameraView* WorldView() const { return camera_ ? &view_ : nullptr; }
  // Screen pixels per unit of length across the line of sight at view depth z.
  float PixelsPerUnitAt(float z) const { return camera_ ? view_.PixelsPerUnitAt(z) : canvas_scale_; }
  DrawScratch& Scratch() { return *scratch_; }

  // Screen pixels (y down) of a point in the pass's space; z: distance in front of the camera.
  Vec3 Project(Vec3 p) const;
  Vec2 Project2(Vec3 p) const {
    Vec3 s = Project(p);
    return {s.x, s.y};
  }

  // Canvas groups multiply alpha and gate interaction for everything below them.
  float alpha = 1;
  bool interactable = true;
  bool blocks = true;
  // The widget that takes touches over what is drawn now (its object's or the nearest above).
  HitArea::Kind widget_kind = HitArea::Kind::Graphic;
  bool widget_interactable = true;

  // A textured (or plain, when `sprite` is empty) quad: corners top-left, top-right, bottom-right,
  // bottom-left in pixels; uv the part of the picture shown.
  void Quad(const Sprite& sprite, const Vec2 corners[4], Color color, Rect uv = {0, 0, 1, 1});
  // A picture made at run time (a video frame) on a quad, corners as for Quad.
  void Pixels(std::shared_ptr<const PixelImage> image, const Vec2 corners[4], Color color);
  // A filled convex polygon or a fan around its first point.
  void Polygon(const Vec2* points, int count, Color color);
  // Triangles with their own colours (flat-shaded 3D, gradients).
  void Triangles(const DrawVertex* vertices, int count);
  void Text(const DrawCommand& text);  // kind Text; the caller fills corners and layout
  void Hit(GameObject& object, HitArea::Kind kind, const Vec2 poly[4], bool interactable,
           bool ellipse = false);
  void Label(GameObject& object, const std::string& text, const Vec2 poly[4]);
  void SetClip(Rect clip) { clip_ = clip; }
  const Rect& Clip() const { return clip_; }

 private:
  DrawList& list_;
  std::vector<HitArea>& hits_;
  std::vector<TextArea>& texts_;
  const Camera* camera_ = nullptr;
  CameraView view_;
  float canvas_scale_ = 1;
  Vec2 canvas_center_;
  Rect clip_{0, 0, -1, -1};
  DrawScratch own_scratch_;
  DrawScratch* scratch_;
};

// A component that draws. World drawables are sorted per camera by sorting order, then far to near;
// canvas drawables draw in hierarchy order.
class Drawable : public Component {
 public:
  int sorting_order = 0;  // world: higher draws later (on top); ties go far to near
  virtual void Draw(DrawContext& ctx) = 0;
  // The point whose distance orders world drawables (default: the object's position).
  virtual Vec3 SortPoint() const;
  Drawable* AsDrawable() override { return this; }
};

}  // namespace eng
