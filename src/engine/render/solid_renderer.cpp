/*
 * Draws a solid as flat-shaded faces, sorted far to near. FacetBuilder writes points and facets in
 * camera space to the scratch, first for a grown copy when there is an outline, then for the solid
 * itself. Draw turns the normals outward, keeps the copy's back faces and the solid's front faces,
 * shades and sorts the latter, and sends the result as one batch. Facets refer to points by index,
 * as the point list still grows while they are made.
 */
#include "engine/render/solid_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"

namespace eng {

namespace {

constexpr int kTubeSteps = 8;
// A thinner outline falls between the pixel centres of an accelerated renderer and shows gaps.
constexpr float kMinOutlinePx = 2;
constexpr int kCornerSteps = 4;

// Appends the faces of one solid, grown by `grow`, to the scratch in the camera's space.
class FacetBuilder {
 public:
  FacetBuilder(const SolidRenderer& solid, const CameraView& view, DrawScratch& s) : solid_(solid), s_(s) {
    // The object's space to the camera's, once: an origin and three axes.
    const Mat4& m = solid.Object().LocalToWorld();
    // An affine transform is fixed by its origin and axes, so View needs no matrix product per
    // point.
    origin_ = view.ToView(m.TransformPoint({0, 0, 0}));
    x_ = view.inverse_rotation.Rotate(m.TransformVector({1, 0, 0}));
    y_ = view.inverse_rotation.Rotate(m.TransformVector({0, 1, 0}));
    z_ = view.inverse_rotation.Rotate(m.TransformVector({0, 0, 1}));
  }

  void Build(float grow, Facet::Kind kind) {
    kind_ = kind;
    const Vec3& size = solid_.size;
    if (solid_.solid == Solid::Ring) return Ring(grow);
    Vec2 half{size.x / 2 + grow, size.z / 2 + grow};
    s_.outline.clear();
    switch (solid_.solid) {
      case Solid::Box:
        AppendRectOutline(half, s_.outline);
        break;
      case Solid::Cylinder:
        AppendEllipseOutline(half, std::max(3, solid_.segments), s_.outline);
        break;
      default:
        AppendRoundedRectOutline(half, solid_.corner_radius + grow, kCornerSteps, s_.outline);
        break;
    }
    Prism(size.y / 2 + grow);
  }

 private:
  Vec3 View(Vec3 local) const { return origin_ + x_ * local.x + y_ * local.y + z_ * local.z; }

  void Add(uint32_t first, Vec3 inside) {
    Facet f;
    f.first = first;
    // Takes in the points pushed since `first`, so Add has to follow right after a face's points.
    f.count = static_cast<uint32_t>(s_.points.size()) - first;
    // A point on the inner side of the face; Draw uses it to turn the normal outward, so winding
    // does not matter.
    f.inside = inside;
    f.kind = kind_;
    s_.facets.push_back(f);
  }

  // The cross-section in s_.outline (x-z) raised from -half_height to +half_height.
  void Prism(float half_height) {
    const Vec3 center = View({0, 0, 0});
    const auto n = static_cast<int>(s_.outline.size());
    // Both caps run the same way round, so their raw normals point the same way; Draw's check
    // against the centre flips one.
    for (float y : {half_height, -half_height}) {
      auto first = static_cast<uint32_t>(s_.points.size());
      for (Vec2 p : s_.outline) s_.points.push_back(View({p.x, y, p.y}));
      Add(first, center);
    }
    for (int i = 0; i < n; ++i) {
      Vec2 a = s_.outline[i], b = s_.outline[(i + 1) % n];
      auto first = static_cast<uint32_t>(s_.points.size());
      s_.points.push_back(View({a.x, half_height, a.y}));
      s_.points.push_back(View({b.x, half_height, b.y}));
      s_.points.push_back(View({b.x, -half_height, b.y}));
      s_.points.push_back(View({a.x, -half_height, a.y}));
      Add(first, center);
    }
  }

  void Ring(float grow) {
    const int around = std::max(3, solid_.segments);
    const float tube_radius = solid_.tube / 2;
    // With no grow the outer edge lies at size.x / 2: size.x 1 and tube 0.2 give a tube radius of
    // 0.1 and a ring radius of 0.4. grow thickens just the tube.
    const float major = std::max(0.0f, solid_.size.x / 2 - tube_radius);
    const float minor = tube_radius + grow;
    // The torus's points once, in the camera's space; each quad copies its four corners.
    std::vector<Vec3>& grid = s_.grid;
    grid.clear();
    for (int j = 0; j < kTubeSteps; ++j) {
      float phi = 2 * kPi * j / kTubeSteps;
      tube_[j] = {std::cos(phi), std::sin(phi)};
    }
    for (int i = 0; i < around; ++i) {
      float theta = 2 * kPi * i / around;
      float c = std::cos(theta), s = std::sin(theta);
      for (int j = 0; j < kTubeSteps; ++j) {
        float r = major + minor * tube_[j].x;
        grid.push_back(View({r * c, minor * tube_[j].y, r * s}));
      }
    }
    auto at = [&](int i, int j) { return grid[(i % around) * kTubeSteps + j % kTubeSteps]; };
    for (int i = 0; i < around; ++i) {
      float mid = 2 * kPi * (i + 0.5f) / around;
      // The ring's centre lies outside the tube, so the reference is a point on the tube's own
      // centre line, half a segment along.
      Vec3 inside = View({major * std::cos(mid), 0, major * std::sin(mid)});
      for (int j = 0; j < kTubeSteps; ++j) {
        auto first = static_cast<uint32_t>(s_.points.size());
        s_.points.push_back(at(i, j));
        s_.points.push_back(at(i + 1, j));
        s_.points.push_back(at(i + 1, j + 1));
        s_.points.push_back(at(i, j + 1));
        Add(first, inside);
      }
    }
  }

  const SolidRenderer& solid_;
  DrawScratch& s_;
  Vec3 origin_, x_, y_, z_;
  Facet::Kind kind_ = Facet::Kind::Face;
  Vec2 tube_[kTubeSteps];  // cos and sin round the tube
};

// Newell's normal: sound for any planar polygon, also one with repeated points.
Vec3 FaceNormal(const Vec3* p, uint32_t count) {
  Vec3 n;
  for (uint32_t i = 0; i < count; ++i) {
    const Vec3& a = p[i];
    const Vec3& b = p[(i + 1) % count];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n.Normalized();
}

// A convex face of n points gives n - 2 triangles. The points must lie in front of the near plane,
// which Draw has checked.
void Fan(const CameraView& view, const Vec3* p, uint32_t count, Color color, std::vector<DrawVertex>& out) {
  Vec3 first = view.ViewToScreen(p[0]);
  for (uint32_t i = 1; i + 1 < count; ++i) {
    Vec3 b = view.ViewToScreen(p[i]), c = view.ViewToScreen(p[i + 1]);
    out.push_back({{first.x, first.y}, {0, 0}, color});
    out.push_back({{b.x, b.y}, {0, 0}, color});
    out.push_back({{c.x, c.y}, {0, 0}, color});
  }
}

}  // namespace

Color SolidRenderer::Tinted() const {
  // Read at each draw, so a change to a shared material shows the next time the solid is drawn.
  return material && !tint_property.empty() ? color * material->GetColor(tint_property) : color;
}

void SolidRenderer::Draw(DrawContext& ctx) {
  const CameraView* view = ctx.WorldView();
  const Color color = Tinted();
  if (!view || color.a * ctx.alpha <= 0.002f) return;
  DrawScratch& s = ctx.Scratch();
  s.points.clear();
  s.facets.clear();
  s.order.clear();
  s.vertices.clear();
  FacetBuilder builder(*this, *view, s);
  if (outline > 0) {
    Vec3 scale = Object().LossyScale();
    // Pixels per local unit at the object's position. At 50 pixels per unit and scale 2 it is 100,
    // so an outline of 0.01 is raised to 2 / 100 = 0.02.
    float units_px = view->PixelsPerUnitAt(view->ToView(Object().Position()).z) *
                     std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    builder.Build(std::max(outline, units_px > 0 ? kMinOutlinePx / units_px : 0), Facet::Kind::Hull);
  }
  builder.Build(0, Facet::Kind::Face);

  // Normals are in camera space, so the light has to be brought there as well.
  const Vec3 light = view->inverse_rotation.Rotate(kSolidLightFrom.Normalized());
  for (uint32_t i = 0; i < s.facets.size(); ++i) {
    Facet& f = s.facets[i];
    const Vec3* p = &s.points[f.first];
    Vec3 centroid;
    bool in_front = true;
    for (uint32_t k = 0; k < f.count; ++k) {
      centroid += p[k];
      in_front = in_front && p[k].z >= view->near_clip;
    }
    if (!in_front || f.count < 3) continue;  // a face crossing the lens is left out
    centroid = centroid / static_cast<float>(f.count);
    Vec3 normal = FaceNormal(p, f.count);
    if (Dot(normal, centroid - f.inside) < 0) normal = -normal;
    // In perspective the camera sits at the origin, so the centroid is the line of sight: a face
    // at (0, 0, 5) with normal (0, 0, -1) gives -5 and is visible. Orthographic sight lines run
    // along z, so the normal's z is enough.
    bool faces_camera = view->orthographic ? normal.z < 0 : Dot(normal, centroid) < 0;
    if (f.kind == Facet::Kind::Hull) {
      // The grown faces behind the solid are one colour: their order does not matter.
      if (!faces_camera) Fan(*view, p, f.count, outline_color, s.vertices);
    } else if (faces_camera) {
      // A face turned away from the light keeps kSolidAmbient, one turned straight at it gets 1.
      f.shade = kSolidAmbient + (1 - kSolidAmbient) * std::max(0.0f, Dot(normal, light));
      s.order.emplace_back(centroid.z, i);
    }
  }
  std::sort(s.order.begin(), s.order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  // The hull's triangles are already in s.vertices, so the faces land on top of them and leave a
  // rim.
  for (const auto& [depth, index] : s.order) {
    const Facet& f = s.facets[index];
    Color shaded{color.r * f.shade, color.g * f.shade, color.b * f.shade, color.a};
    Fan(*view, &s.points[f.first], f.count, shaded, s.vertices);
  }
  ctx.Triangles(s.vertices.data(), static_cast<int>(s.vertices.size()));
}

}  // namespace eng
