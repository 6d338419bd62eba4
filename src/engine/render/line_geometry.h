// Strokes a polyline into triangles in screen pixels. Each segment is a quad as wide as its end
// points; a join between two segments is mitred on the outer side of the turn up to kMiterLimit
// half widths from the point, and bevelled past that (a hairpin turn shows no long spike). Points
// closer together than kMinSegment pixels are merged.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/draw_scratch.h"

namespace eng {

inline constexpr float kMiterLimit = 2;
inline constexpr float kMinSegment = 1e-3f;

// Appends triangles (three vertices each) to `out`. `loop` joins the last point to the first.
void StrokePolyline(const StrokePoint* points, int count, bool loop, Color color,
                    std::vector<DrawVertex>& out);

}  // namespace eng
