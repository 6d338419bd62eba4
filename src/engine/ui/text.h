// A text label drawn in its rectangle with the game's font.
#pragma once

#include <string>

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace eng {

class Text : public Graphic {
 public:
  Text() { raycast_target = false; }
  std::string text;
  float font_size = 48;  // canvas units (line height is about 1.2 times this)
  bool bold = false;
  bool wrap = true;  // break lines at the rectangle's width
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  float outline = 0;  // canvas units; 0 for none
  Color outline_color{0.35f, 0.23f, 0.18f, 1};

 protected:
  void DrawIn(DrawContext& ctx, const Vec2 corners[4]) override;
};

}  // namespace eng
