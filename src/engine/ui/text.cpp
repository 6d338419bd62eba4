#include "engine/ui/text.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace eng {

void Text::DrawIn(DrawContext& ctx, const Vec2 corners[4]) {
  float scale = ctx.InCanvas() ? GetEngine().Render().CanvasScale() : 1;
  float sy = Object().LossyScale().y;
  DrawCommand cmd;
  cmd.text = text;
  cmd.font_px = font_size * scale * sy;
  cmd.bold = bold;
  cmd.wrap = wrap;
  cmd.align = align;
  cmd.valign = valign;
  cmd.color = color;
  cmd.outline_px = outline * scale * sy;
  cmd.outline_color = outline_color;
  cmd.box_w = (corners[1] - corners[0]).Length();
  cmd.box_h = (corners[3] - corners[0]).Length();
  for (int i = 0; i < 4; ++i) cmd.corners[i] = corners[i];
  if (cmd.font_px < 1 || cmd.box_w < 1 || cmd.box_h < 1) return;
  ctx.Text(cmd);
  ctx.Label(Object(), text, corners);
}

}  // namespace eng
