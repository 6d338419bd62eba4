/*
 * Projects the zone's rectangle, centred on its offset in the object's local plane, and records it
 * as a hit area each time it is drawn.
 */
#include "engine/input/touch_zone.h"

namespace eng {

void TouchZone::Draw(DrawContext& ctx) {
  const Mat4& m = Object().LocalToWorld();
  float x0 = offset.x - size.x / 2, x1 = offset.x + size.x / 2;
  float y0 = offset.y - size.y / 2, y1 = offset.y + size.y / 2;
  // The corners go round the outline, so neighbours in the array share an edge.
  Vec2 poly[4] = {ctx.Project2(m.TransformPoint({x0, y1, 0})), ctx.Project2(m.TransformPoint({x1, y1, 0})),
                  ctx.Project2(m.TransformPoint({x1, y0, 0})), ctx.Project2(m.TransformPoint({x0, y0, 0}))};
  ctx.Hit(Object(), HitArea::Kind::TouchZone, poly, true, ellipse);
}

}  // namespace eng
