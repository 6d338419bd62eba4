/*
 * Passes a body's settings, speeds and pushes on to its Box2D body, converting between scene units
 * and metres and between degrees and radians. Joining the world on activation supplies that Box2D
 * body; without it, reads give zero and changes do nothing. Changes to speed and pushes first go
 * through Configured, while moves only touch the object and reach Box2D when the world next syncs
 * the body.
 */
#include "engine/physics2d/rigid_body_2d.h"

#include "engine/engine.h"
#include "engine/physics2d/world2d_internal.h"

namespace eng {

using world2d::FromB2;
using world2d::ToB2;

RigidBody2D::RigidBody2D() = default;
RigidBody2D::~RigidBody2D() = default;

void RigidBody2D::OnActivate() {
  if (PhysicsWorld2D* world = PhysicsWorld2D::ForScene(Object().Scene())) world->Join(*this);
}

void RigidBody2D::OnDeactivate() {
  // The world may have let go of the body already during a Sync, which clears world_.
  if (world_) world_->Leave(*this);
}

RigidBody2D::Settings RigidBody2D::CurrentSettings() const {
  return {body_type, mass, gravity_scale, linear_damping, angular_damping, freeze_rotation, continuous};
}

float RigidBody2D::Scale() const {
  // Needs a world, so callers check body_ first.
  return world_->units_per_metre;
}

b2Body* RigidBody2D::Configured() {
  if (body_) world_->SyncBody(*this);  // a type or mass set this frame counts for what follows
  return body_;
}

Vec2 RigidBody2D::Velocity() const {
  return body_ ? FromB2(body_->GetLinearVelocity(), Scale()) : Vec2{};
}

void RigidBody2D::SetVelocity(Vec2 velocity) {
  if (b2Body* b = Configured()) b->SetLinearVelocity(ToB2(velocity, Scale()));
}

float RigidBody2D::AngularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0;
}

void RigidBody2D::SetAngularVelocity(float degrees_per_second) {
  if (b2Body* b = Configured()) b->SetAngularVelocity(degrees_per_second * kDegToRad);
}

float RigidBody2D::Mass() const {
  return body_ ? body_->GetMass() : 0;
}

namespace {

// A force acts over the frame's scaled time: as an impulse it moves the body as far at any frame rate.
float ImpulseShare(const Engine& engine, ForceMode2D mode) {
  // A force of 60 over a frame of 1/60 s becomes an impulse of 1.
  return mode == ForceMode2D::Force ? static_cast<float>(engine.Time().delta) : 1.0f;
}

}  // namespace

void RigidBody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (b2Body* b = Configured())
    b->ApplyLinearImpulseToCenter(ToB2(force * ImpulseShare(GetEngine(), mode), Scale()), true);
}

void RigidBody2D::AddForceAtPosition(Vec2 force, Vec2 world_point, ForceMode2D mode) {
  if (b2Body* b = Configured())
    b->ApplyLinearImpulse(ToB2(force * ImpulseShare(GetEngine(), mode), Scale()), ToB2(world_point, Scale()),
                          true);
}

void RigidBody2D::AddTorque(float torque, ForceMode2D mode) {
  if (b2Body* b = Configured())
    b->ApplyAngularImpulse(torque * ImpulseShare(GetEngine(), mode) / (Scale() * Scale()), true);
}

void RigidBody2D::MovePosition(Vec2 world_position) {
  Object().SetPosition({world_position.x, world_position.y, Object().Position().z});
}

void RigidBody2D::MoveRotation(float degrees) {
  Object().SetRotation(world2d::TurnedBy(degrees));
}

}  // namespace eng
