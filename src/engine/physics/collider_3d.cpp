/*
 * Builds the Bullet shapes of colliders and tells when one has gone stale. A collider joins its
 * scene's physics world on activation and leaves it on deactivation; while joined, the world polls
 * ShapeOutdated, takes the collision object out of Bullet and calls BuildShape. BuildShape records
 * the scale and dimensions that the next poll compares with, and has the subclass make the shape
 * through MakeShape.
 */
#include "engine/physics/collider_3d.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world_3d.h"

namespace eng {
namespace {

// Metres of skin around a convex hull: Bullet's default of 4 cm shows as a gap under small objects.
constexpr float kHullMargin = 0.01f;

Vec3 Abs(Vec3 v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// A static triangle mesh shape that owns its triangles (the base holding them is built first).
struct OwnedTriangles {
  std::unique_ptr<btTriangleMesh> triangles;
};
// Bases are destroyed in reverse order, so the Bullet shape goes before the triangles it points
// to.
class TriangleMeshShape : private OwnedTriangles, public btBvhTriangleMeshShape {
 public:
  explicit TriangleMeshShape(std::unique_ptr<btTriangleMesh> mesh)
      : OwnedTriangles{std::move(mesh)}, btBvhTriangleMeshShape(triangles.get(), true) {}
};

}  // namespace

Collider3D::Collider3D() = default;
Collider3D::~Collider3D() = default;

void Collider3D::OnActivate() {
  // With no world in the scene yet, the collider stays out; a world that activates later gathers
  // it.
  if (PhysicsWorld3D* world = PhysicsWorld3D::ForScene(Object().Scene())) world->Join(*this);
}

void Collider3D::OnDeactivate() {
  if (world_) world_->Leave(*this);
}

bool Collider3D::ShapeOutdated() const {
  // Scale is compared without its sign, so mirroring an object from 2 to -2 rebuilds nothing.
  return !shape_ || shape_scale_ != Abs(Object().LossyScale()) || shape_dimensions_ != Dimensions();
}

std::unique_ptr<btCollisionShape> Collider3D::BuildShape() {
  shape_scale_ = Abs(Object().LossyScale());
  shape_dimensions_ = Dimensions();
  std::unique_ptr<btCollisionShape> old = std::move(shape_);
  shape_ = MakeShape(shape_scale_);
  return old;
}

std::unique_ptr<btCollisionShape> BoxCollider3D::MakeShape(Vec3 scale) const {
  // Bullet takes half extents: size (2, 1, 4) at scale (1, 3, 1) gives (1, 1.5, 2).
  return std::make_unique<btBoxShape>(ToBt(Scale(Abs(size), scale) * 0.5f));
}

std::unique_ptr<btCollisionShape> SphereCollider3D::MakeShape(Vec3 scale) const {
  // Radius 0.5 at scale (1, 3, 2) gives 1.5.
  return std::make_unique<btSphereShape>(std::fabs(radius) * std::max({scale.x, scale.y, scale.z}));
}

Vec3 MeshCollider3D::Dimensions() const {
  // Counts and the convex flag packed as a vector, so the base class can compare them like any
  // other size.
  return {static_cast<float>(vertices.size()), static_cast<float>(triangles.size()), convex ? 1.0f : 0.0f};
}

std::unique_ptr<btCollisionShape> MeshCollider3D::MakeShape(Vec3 scale) const {
  auto fail = [this](const std::string& why) {
    throw std::invalid_argument("MeshCollider3D on '" + Object().Name() + "': " + why);
  };
  if (vertices.empty() || (!convex && triangles.empty()))
    return std::make_unique<btEmptyShape>();  // not filled in yet
  if (convex) {
    auto hull = std::make_unique<btConvexHullShape>();
    // The false puts off the bounds until the points are in; recalcLocalAabb then computes them
    // once, after the margin they include is set.
    for (Vec3 v : vertices) hull->addPoint(ToBt(Scale(v, scale)), false);
    hull->setMargin(kHullMargin);
    hull->recalcLocalAabb();
    return hull;
  }
  if (triangles.size() % 3 != 0) fail("triangles must list three vertex indices per triangle");
  auto mesh = std::make_unique<btTriangleMesh>();
  // Checks the index before reading the vertex: with 4 vertices, 0 to 3 pass and 4 throws.
  auto corner = [&](int index) {
    if (index < 0 || index >= static_cast<int>(vertices.size()))
      fail("vertex index " + std::to_string(index) + " is out of range");
    return ToBt(Scale(vertices[index], scale));
  };
  for (size_t i = 0; i < triangles.size(); i += 3)
    mesh->addTriangle(corner(triangles[i]), corner(triangles[i + 1]), corner(triangles[i + 2]));
  return std::make_unique<TriangleMeshShape>(std::move(mesh));
}

}  // namespace eng
