// Text standing in the world: a score over a catch, a clock on a tank. Laid out in a box centred on
// the object (shrunk to fit it), in the object's x-y plane or square to the camera.
#pragma once

#include <string>

#include "engine/render/drawable.h"

namespace eng {

class WorldText : public Drawable {
 public:
  std::string text;
  float font_size = 0.5f;   // the object's units (a line is about 1.2 times this)
  Vec2 box{4, 1};           // the object's units, centred on it
  bool face_camera = true;  // upright and square to the camera however the object turns
  bool bold = true;
  bool wrap = false;
  TextAlign align = TextAlign::Center;
  Color color;
  float outline = 0.05f;  // the object's units; 0 for none
  Color outline_color{0.35f, 0.23f, 0.18f, 1};

  void Draw(DrawContext& ctx) override;
};

}  // namespace eng
