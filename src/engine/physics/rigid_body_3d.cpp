/*
 * Connects a scene object's body settings and motion calls to a Bullet rigid body that exists from
 * construction, so velocities can be set before it joins a world. Activation joins the scene's
 * world if there is one. Velocity calls write to Bullet directly, while the move calls change only
 * the object and leave the world to carry that over.
 */
#include "engine/physics/rigid_body_3d.h"

#include <btBulletDynamicsCommon.h>

#include "engine/engine.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world_3d.h"

namespace eng {

RigidBody3D::RigidBody3D() : shape_(std::make_unique<btCompoundShape>()) {
  // The mass of 1 is provisional, since PhysicsWorld3D::Configure sets the real one. The compound
  // shape starts empty and must outlive the body that points to it.
  body_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, shape_.get()));
}

RigidBody3D::~RigidBody3D() = default;

void RigidBody3D::OnActivate() {
  if (PhysicsWorld3D* world = PhysicsWorld3D::ForScene(Object().Scene())) world->Join(*this);
}

void RigidBody3D::OnDeactivate() {
  if (world_) world_->Leave(*this);
}

RigidBody3D::Settings RigidBody3D::CurrentSettings() const {
  return {mass,         is_kinematic,      use_gravity,       drag,
          angular_drag, freeze_rotation_x, freeze_rotation_y, freeze_rotation_z};
}

Vec3 RigidBody3D::Velocity() const {
  return FromBt(body_->getLinearVelocity());
}

void RigidBody3D::SetVelocity(Vec3 velocity) {
  body_->setLinearVelocity(ToBt(velocity));
  // Bullet does not move a sleeping body, so a new velocity must also wake it.
  body_->activate(true);
}

Vec3 RigidBody3D::AngularVelocity() const {
  return FromBt(body_->getAngularVelocity()) * kRadToDeg;
}

void RigidBody3D::SetAngularVelocity(Vec3 degrees_per_second) {
  body_->setAngularVelocity(ToBt(degrees_per_second * kDegToRad));
  body_->activate(true);
}

void RigidBody3D::AddForce(Vec3 force, ForceMode mode) {
  if (is_kinematic) return;  // code moves it; nothing pushes it
  switch (mode) {
    case ForceMode::Force:
      // Scaled by the frame's time: 10 N on 2 kg over 0.02 s adds 0.1 m/s.
      SetVelocity(Velocity() + force / mass * static_cast<float>(GetEngine().Time().delta));
      break;
    case ForceMode::Impulse:
      SetVelocity(Velocity() + force / mass);
      break;
    case ForceMode::VelocityChange:
      SetVelocity(Velocity() + force);
      break;
  }
}

void RigidBody3D::MovePosition(Vec3 world_position) {
  Object().SetPosition(world_position);
}

void RigidBody3D::MoveRotation(Quat world_rotation) {
  Object().SetRotation(world_rotation);
}

}  // namespace eng
