// Draws a solid in the world in the house's flat cartoon style: each face one tone of the colour,
// lit from above, and a dark outline round the silhouette (the faces of the solid grown by
// `outline` that face away, drawn behind it). One solid's faces are drawn far to near; solids are
// ordered among themselves like every world drawable (sorting order, then distance).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace eng {

enum class Solid : uint8_t {
  Box,       // size.x by size.y by size.z
  Cylinder,  // upright along local y: size.y high, size.x and size.z across
  Platform,  // a slab size.y thick with corners rounded by corner_radius in x-z
  Ring,      // a torus round local y: size.x the outer diameter, tube the thickness of its tube
};

class SolidRenderer : public Drawable {
 public:
  Solid solid = Solid::Box;
  Vec3 size{1, 1, 1};           // the object's units
  float corner_radius = 0.25f;  // Platform
  float tube = 0.25f;           // Ring
  int segments = 24;            // round a Cylinder's or a Ring's axis
  Color color;
  std::shared_ptr<Material> material;  // optional; shared by solids that change colour together
  std::string tint_property;           // material colour that multiplies `color`; empty: none
  float outline = 0.04f;  // the object's units round the silhouette, 2 pixels at least; 0 for none
  Color outline_color{0.35f, 0.23f, 0.18f, 1};

  Color Tinted() const;
  void Draw(DrawContext& ctx) override;
};

// The light of the solids: the direction it falls from (world space, towards the light), and the
// share of the colour a face turned away from it keeps.
inline constexpr Vec3 kSolidLightFrom{-0.35f, 0.85f, -0.4f};
inline constexpr float kSolidAmbient = 0.6f;

}  // namespace eng
