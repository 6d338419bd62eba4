/*
 * Joins a distance joint to its scene's 2D world while active, and lets code reconnect it or
 * measure its current length.
 */
#include "engine/physics2d/distance_joint_2d.h"

#include "engine/physics2d/world2d_internal.h"

namespace eng {

DistanceJoint2D::DistanceJoint2D() = default;
DistanceJoint2D::~DistanceJoint2D() = default;

void DistanceJoint2D::OnActivate() {
  if (PhysicsWorld2D* world = PhysicsWorld2D::ForScene(Object().Scene())) world->Join(*this);
}

void DistanceJoint2D::OnDeactivate() {
  if (world_) world_->Leave(*this);
}

void DistanceJoint2D::Connect(RigidBody2D* other, Vec2 other_anchor) {
  connected_body = other;
  connected_anchor = other_anchor;
  if (!Enabled()) SetEnabled(true);  // joins the world, which connects it
  if (world_) world_->SyncJoint(*this);
}

float DistanceJoint2D::CurrentDistance() const {
  if (!joint_) return 0;
  // Box2D's anchors are in metres: 2 m apart at 100 units per metre reads as 200.
  return (joint_->GetAnchorA() - joint_->GetAnchorB()).Length() * world_->units_per_metre;
}

}  // namespace eng
