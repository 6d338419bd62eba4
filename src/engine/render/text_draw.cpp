/*
 * Scales a text's look to pixels, measures its box from the screen corners, and passes the context
 * a draw command and a label.
 */
#include "engine/render/text_draw.h"

namespace eng {

void DrawText(DrawContext& ctx, GameObject& object, const std::string& text, const TextLook& look,
              float px_per_unit, const Vec2 corners[4]) {
  DrawCommand cmd;
  cmd.text = text;
  cmd.font_px = look.font_size * px_per_unit;
  cmd.bold = look.bold;
  cmd.wrap = look.wrap;
  cmd.align = look.align;
  cmd.valign = look.valign;
  cmd.color = look.color;
  cmd.outline_px = look.outline * px_per_unit;
  cmd.outline_color = look.outline_color;
  cmd.box_w = (corners[1] - corners[0]).Length();
  cmd.box_h = (corners[3] - corners[0]).Length();
  for (int i = 0; i < 4; ++i) cmd.corners[i] = corners[i];
  // Leaves before Label too, so text this small is not recorded as readable either.
  if (cmd.font_px < 1 || cmd.box_w < 1 || cmd.box_h < 1) return;
  ctx.Text(cmd);
  ctx.Label(object, text, corners);
}

}  // namespace eng
