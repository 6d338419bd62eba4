// The one way a text component hands its text to the renderer: laid out in the quad `corners`
// (top-left, top-right, bottom-right, bottom-left) and recorded as the object's readable label.
#pragma once

#include <string>

#include "engine/render/drawable.h"

namespace eng {

// A text's looks in its component's own units; `px_per_unit` turns them into screen pixels.
struct TextLook {
  float font_size = 0;
  float outline = 0;  // 0 for none
  bool bold = false;
  bool wrap = false;
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  Color color;
  Color outline_color;
};

// Draws nothing where the font or the box would be under a pixel.
void DrawText(DrawContext& ctx, GameObject& object, const std::string& text, const TextLook& look,
              float px_per_unit, const Vec2 corners[4]);

}  // namespace eng
