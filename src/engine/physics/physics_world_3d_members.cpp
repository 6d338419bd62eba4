// Who belongs to a 3D world and how each is set up in Bullet: joining, leaving, colliders attached to
// bodies or standing alone, and a body's shape and settings.
#include <stdexcept>
#include <string>

#include "engine/physics/world3d_internal.h"

namespace eng {

using world3d::kAll;
using world3d::kDynamicGroup;
using world3d::kStaticGroup;
using world3d::kStaticMask;
using world3d::kTriggerGroup;
using world3d::Live;
using world3d::OffsetFrom;
using world3d::PoseOf;

namespace {
constexpr btScalar kSleepSpeed = 0.05f;  // m/s: slower than this for a while, a body rests
constexpr btScalar kSleepTurn = 0.05f;   // rad/s
}  // namespace

void PhysicsWorld3D::LeaveAll() {
  while (!colliders_.empty()) Leave(*colliders_.back());
  while (!bodies_.empty()) Leave(*bodies_.back());
}

RigidBody3D* PhysicsWorld3D::BodyOf(const Collider3D& collider) const {
  for (const GameObject* o = &collider.Object(); o; o = o->Parent())
    for (RigidBody3D* body : o->GetAll<RigidBody3D>())
      if (body->world_ == this) return body;
  return nullptr;
}

void PhysicsWorld3D::Join(Collider3D& collider) {
  collider.BuildShape();  // first: a bad mesh fails before the collider is half joined
  collider.world_ = this;
  collider.joined_as_trigger_ = collider.is_trigger;
  colliders_.push_back(&collider);
  Attach(collider, BodyOf(collider));
}

void PhysicsWorld3D::Leave(Collider3D& collider) {
  Detach(collider);
  std::erase(colliders_, &collider);
  collider.world_ = nullptr;
  collider.shape_.reset();
}

void PhysicsWorld3D::Join(RigidBody3D& body) {
  body.world_ = this;
  body.member_ = next_member_++;
  bodies_.push_back(&body);
  btRigidBody& rigid = *body.body_;
  rigid.setUserPointer(static_cast<Component*>(&body));
  rigid.setUserIndex(static_cast<int>(body.member_));
  rigid.setUserIndex2(static_cast<int>(body.member_));
  btTransform pose = PoseOf(body.Object());
  rigid.setWorldTransform(pose);
  rigid.setInterpolationWorldTransform(pose);
  body.written_position_ = body.Object().Position();
  body.written_rotation_ = body.Object().Rotation();
  // The colliders below it that were static, or part of a body further up, are its own now.
  for (Collider3D* collider : std::vector<Collider3D*>(colliders_))
    if (BodyOf(*collider) == &body) Attach(*collider, &body);
  RebuildShape(body);
}

void PhysicsWorld3D::Leave(RigidBody3D& body) {
  contacts_.Leave(body.member_);
  TakeOut(body);
  std::erase(bodies_, &body);
  body.world_ = nullptr;
  body.member_ = 0;
  // Its colliders go to the next body up, or become static; those leaving too just let go.
  for (Collider3D* collider : std::vector<Collider3D*>(colliders_)) {
    if (collider->body_ != &body) continue;
    if (Live(*collider))
      Attach(*collider, BodyOf(*collider));
    else
      Detach(*collider);
  }
  RebuildShape(body);
}

void PhysicsWorld3D::Attach(Collider3D& collider, RigidBody3D* body) {
  Detach(collider);
  collider.body_ = body;
  if (body && !collider.is_trigger) {
    body->colliders_.push_back(&collider);
    RebuildShape(*body);
  } else {
    AddOwnObject(collider);
  }
}

void PhysicsWorld3D::Detach(Collider3D& collider) {
  if (collider.own_object_) {
    contacts_.Leave(static_cast<uint32_t>(collider.own_object_->getUserIndex()));
    bullet_->world.removeCollisionObject(collider.own_object_.get());
    collider.own_object_.reset();
  } else if (RigidBody3D* body = collider.body_) {
    std::erase(body->colliders_, &collider);
    RebuildShape(*body);
  }
  collider.body_ = nullptr;
}

void PhysicsWorld3D::AddOwnObject(Collider3D& collider) {
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(collider.shape_.get());
  object->setUserPointer(static_cast<Component*>(&collider));
  object->setUserIndex(static_cast<int>(next_member_++));
  object->setUserIndex2(collider.body_ ? static_cast<int>(collider.body_->member_) : 0);
  object->setWorldTransform(PoseOf(collider));
  if (collider.is_trigger) {
    object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    object->forceActivationState(DISABLE_DEACTIVATION);  // it senses sleeping bodies too
  } else {
    object->forceActivationState(ISLAND_SLEEPING);  // as Bullet keeps static bodies
  }
  collider.own_object_ = std::move(object);
  InsertOwnObject(collider);
}

void PhysicsWorld3D::InsertOwnObject(Collider3D& collider) {
  btCollisionObject* object = collider.own_object_.get();
  if (collider.is_trigger)
    bullet_->world.addCollisionObject(object, kTriggerGroup, kAll);
  else
    bullet_->world.addCollisionObject(object, kStaticGroup, kStaticMask);
}

void PhysicsWorld3D::TakeOut(RigidBody3D& body) {
  if (body.in_bullet_) bullet_->world.removeRigidBody(body.body_.get());
  body.in_bullet_ = false;
}

void PhysicsWorld3D::RebuildShape(RigidBody3D& body) {
  TakeOut(body);
  btCompoundShape& shape = *body.shape_;
  while (shape.getNumChildShapes() > 0) shape.removeChildShapeByIndex(shape.getNumChildShapes() - 1);
  for (Collider3D* collider : body.colliders_)
    shape.addChildShape(OffsetFrom(body, *collider), collider->shape_.get());
}

void PhysicsWorld3D::Configure(RigidBody3D& body) {
  TakeOut(body);
  const RigidBody3D::Settings s = body.CurrentSettings();
  btRigidBody& rigid = *body.body_;
  if (s.is_kinematic) {
    rigid.setMassProps(0, btVector3(0, 0, 0));
    rigid.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    const std::string& name = body.Object().Name();
    if (!(s.mass > 0)) throw std::invalid_argument("RigidBody3D on '" + name + "': mass must be above 0 kg");
    for (Collider3D* collider : body.colliders_)
      if (collider->shape_->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE)
        throw std::invalid_argument("MeshCollider3D on '" + collider->Object().Name() +
                                    "' under the dynamic body '" + name +
                                    "': set convex, or make the body kinematic");
    btVector3 inertia(0, 0, 0);
    body.shape_->calculateLocalInertia(s.mass, inertia);
    rigid.setMassProps(s.mass, inertia);
    // Bullet's own thresholds (0.8 m/s) put a body to sleep while it still drifts slowly, so a thing
    // sinking through water or sliding gently would stop in mid-move.
    rigid.setSleepingThresholds(kSleepSpeed, kSleepTurn);
    rigid.forceActivationState(ACTIVE_TAG);
  }
  // After the mass: a mass of 0 makes Bullet mark the body static, which a kinematic one is not.
  int flags = rigid.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  rigid.setCollisionFlags(s.is_kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
  rigid.setDamping(s.drag, s.angular_drag);
  rigid.setAngularFactor(btVector3(s.freeze_x ? 0 : 1, s.freeze_y ? 0 : 1, s.freeze_z ? 0 : 1));
  rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
  rigid.updateInertiaTensor();
  if (s.is_kinematic)
    bullet_->world.addRigidBody(&rigid, kStaticGroup, kStaticMask);
  else
    bullet_->world.addRigidBody(&rigid, kDynamicGroup, kAll);
  body.in_bullet_ = true;
  body.applied_ = s;
}

}  // namespace eng
