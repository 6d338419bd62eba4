/*
 * Ties 2D colliders to their scene's physics world while they are active, and describes their
 * outlines in local units. The world is joined on activation and left on deactivation, and Shape()
 * gives it unscaled geometry.
 */
#include "engine/physics2d/collider_2d.h"

#include <stdexcept>
#include <string>

#include "engine/physics2d/world2d_internal.h"

namespace eng {

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

void Collider2D::OnActivate() {
  if (PhysicsWorld2D* world = PhysicsWorld2D::ForScene(Object().Scene())) world->Join(*this);
}

void Collider2D::OnDeactivate() {
  if (world_) world_->Leave(*this);
}

GameObject& Collider2D::ContactObject() const {
  return body_ && !is_trigger ? body_->Object() : Object();
}

Collider2D::Geometry CircleCollider2D::Shape() const {
  Geometry g;
  g.circle = true;
  g.radius = radius;
  return g;
}

Collider2D::Geometry BoxCollider2D::Shape() const {
  Geometry g;
  const Vec2 half = size * 0.5f;
  // Corners run counter-clockwise from the lower left; a size of 2 by 1 gives x of ±1 and y of
  // ±0.5.
  g.points = {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y}, Vec2{-half.x, half.y}};
  g.count = 4;
  return g;
}

Collider2D::Geometry PolygonCollider2D::Shape() const {
  const int count = static_cast<int>(points.size());
  if (count == 0) return {};  // not filled in yet: touches nothing
  // The upper limit also keeps the copy below inside the fixed array in Geometry.
  if (count < 3 || count > b2_maxPolygonVertices)
    throw std::invalid_argument("PolygonCollider2D on '" + Object().Name() + "': give 3 to " +
                                std::to_string(b2_maxPolygonVertices) + " points, not " +
                                std::to_string(count));
  Geometry g;
  for (int i = 0; i < count; ++i) g.points[i] = points[i];
  g.count = count;
  return g;
}

}  // namespace eng
