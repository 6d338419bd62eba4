// Draws a picture in the world, in its object's local x-y plane, facing the camera when unturned.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace eng {

// A picture drawn over the base one with the same quad, taken from the material: the look of a
// texture slot (clothes, dirt, ice) faded by a strength property.
struct SpriteOverlay {
  std::string texture_property;   // the material texture drawn (nothing when unset)
  std::string strength_property;  // material float multiplying its alpha; empty: 1
  std::string offset_property;    // material texture offset (uv scroll); empty: none
};

class SpriteRenderer : public Drawable {
 public:
  Sprite sprite;
  Color color;             // multiplies the picture
  Vec2 size;               // world units; zero: the picture's size / pixels_per_unit
  Vec2 pivot{0.5f, 0.5f};  // 0..1 over the picture, (0, 0) bottom-left
  float pixels_per_unit = 100;
  bool flip_x = false;
  bool face_camera = false;  // upright and square to the camera however the object turns (its scale kept)
  std::shared_ptr<Material> material;  // optional; shared by the parts of one look
  std::string tint_property;           // material colour that multiplies `color`; empty: none
  std::string base_offset_property;    // material texture offset of the base picture; empty: none
  std::vector<SpriteOverlay> overlays;

  Vec2 WorldSize() const;
  void Draw(DrawContext& ctx) override;
};

}  // namespace eng
