#include "engine/physics/physics_world_3d.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/physics/world3d_internal.h"
#include "engine/render/camera.h"

namespace eng {

using world3d::kAll;
using world3d::kTriggerGroup;
using world3d::Live;
using world3d::OffsetFrom;
using world3d::OwnerOf;
using world3d::PoseOf;

namespace {

// Metres: a gap this small still counts as touching, so a resting contact does not flicker.
constexpr float kTouchDistance = 0.005f;

ContactSide SideOf(const btCollisionObject& o) {
  GameObject& object = OwnerOf(o).Object();
  return {static_cast<uint32_t>(o.getUserIndex()), ObjectRef(&object), object.Tag()};
}

// A body's id on its own collision object and on the triggers riding it; 0 for the rest.
int RideOf(const btCollisionObject& o) {
  return o.getUserIndex2();
}

}  // namespace

PhysicsWorld3D::PhysicsWorld3D() : bullet_(std::make_unique<Bullet>()) {
  bullet_->world.setGravity(btVector3(0, 0, 0));  // each body gets its own (use_gravity)
}

PhysicsWorld3D::~PhysicsWorld3D() {
  LeaveAll();
}

PhysicsWorld3D* PhysicsWorld3D::ForScene(SceneId scene) {
  return physics::WorldForScene<PhysicsWorld3D>(scene);
}

// --- activation ------------------------------------------------------------------------------------

void PhysicsWorld3D::OnActivate() {
  GetEngine().AddPhysics(this);
  const physics::SceneMembership belongs(*this);
  // Bodies first, so that their colliders join them straight away.
  for (RigidBody3D* body : GetEngine().FindComponents<RigidBody3D>())
    if (!body->world_ && belongs(*body)) Join(*body);
  for (Collider3D* collider : GetEngine().FindComponents<Collider3D>())
    if (!collider->world_ && belongs(*collider)) Join(*collider);
}

void PhysicsWorld3D::OnDeactivate() {
  GetEngine().RemovePhysics(this);
  LeaveAll();
  contacts_.Clear();
  steps_.Reset();
}

// --- keeping Bullet up to date ---------------------------------------------------------------------

void PhysicsWorld3D::Sync() {
  // Objects removed since the last look leave before anything else moves.
  for (Collider3D* collider : std::vector<Collider3D*>(colliders_))
    if (!Live(*collider)) Leave(*collider);
  for (RigidBody3D* body : std::vector<RigidBody3D*>(bodies_))
    if (!Live(*body)) Leave(*body);
  for (Collider3D* collider : std::vector<Collider3D*>(colliders_)) SyncCollider(*collider);
  for (RigidBody3D* body : bodies_) SyncBody(*body);
}

void PhysicsWorld3D::SyncCollider(Collider3D& collider) {
  if (collider.is_trigger != collider.joined_as_trigger_) {
    Leave(collider);
    Join(collider);
    return;
  }
  if (collider.ShapeOutdated()) {
    // The same collision object keeps its id, so a growing trigger does not leave and re-enter.
    if (collider.own_object_) bullet_->world.removeCollisionObject(collider.own_object_.get());
    if (collider.body_) TakeOut(*collider.body_);
    std::unique_ptr<btCollisionShape> old = collider.BuildShape();
    if (collider.own_object_) {
      collider.own_object_->setCollisionShape(collider.shape_.get());
      InsertOwnObject(collider);
    } else if (collider.body_) {
      RebuildShape(*collider.body_);
    }
  }
  if (collider.own_object_) collider.own_object_->setWorldTransform(PoseOf(collider));
}

void PhysicsWorld3D::SyncBody(RigidBody3D& body) {
  btCompoundShape& shape = *body.shape_;
  for (int i = 0; i < shape.getNumChildShapes(); ++i)
    shape.updateChildTransform(i, OffsetFrom(body, *body.colliders_[i]), false);
  shape.recalculateLocalAabb();
  if (!body.in_bullet_ || body.applied_ != body.CurrentSettings()) Configure(body);
  btRigidBody& rigid = *body.body_;
  GameObject& o = body.Object();
  if (body.is_kinematic) {
    rigid.setWorldTransform(PoseOf(o));  // the step sweeps it there from where the last step left it
  } else if (o.Position() != body.written_position_ || o.Rotation() != body.written_rotation_) {
    // Code moved the object: the body is put there.
    rigid.setWorldTransform(PoseOf(o));
    rigid.setInterpolationWorldTransform(PoseOf(o));
    rigid.activate(true);
    body.written_position_ = o.Position();
    body.written_rotation_ = o.Rotation();
  }
  rigid.setGravity(body.use_gravity && !body.is_kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
  rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor());  // frozen axes stay still
}

// --- the step --------------------------------------------------------------------------------------

void PhysicsWorld3D::Step(double dt) {
  if (!(fixed_step > 0))
    throw std::invalid_argument("PhysicsWorld3D on '" + Object().Name() + "': fixed_step must be above 0 s");
  const int steps = steps_.Take(dt, fixed_step, max_steps_per_frame);
  if (steps <= 0) return;  // nothing moves, and what touched still touches
  Sync();
  RunSteps(steps);
  WriteBackPoses();
  contacts_.EndFrame();
}

void PhysicsWorld3D::RunSteps(int steps) {
  // Kinematic bodies sweep from where the last step left them to their object, a share per step.
  struct Sweep {
    btRigidBody* body;
    btTransform from, to;
  };
  std::vector<Sweep> sweeps;
  for (RigidBody3D* body : bodies_)
    if (body->is_kinematic)
      sweeps.push_back(
          {body->body_.get(), body->body_->getInterpolationWorldTransform(), PoseOf(body->Object())});
  // Triggers ride their body through the steps.
  struct Rider {
    btCollisionObject* object;
    const btRigidBody* body;
    btTransform offset;
  };
  std::vector<Rider> riders;
  for (Collider3D* collider : colliders_)
    if (collider->own_object_ && collider->body_)
      riders.push_back({collider->own_object_.get(), collider->body_->body_.get(),
                        OffsetFrom(*collider->body_, *collider)});

  const btScalar dt = static_cast<btScalar>(fixed_step);
  for (int i = 0; i < steps; ++i) {
    const btScalar t = static_cast<btScalar>(i + 1) / static_cast<btScalar>(steps);
    for (Sweep& s : sweeps)
      s.body->setWorldTransform(btTransform(s.from.getRotation().slerp(s.to.getRotation(), t),
                                            s.from.getOrigin().lerp(s.to.getOrigin(), t)));
    for (Rider& r : riders) r.object->setWorldTransform(r.body->getWorldTransform() * r.offset);
    bullet_->world.stepSimulation(dt, 0, dt);  // exactly one step of dt
    CollectContacts();
  }
}

void PhysicsWorld3D::CollectContacts() {
  btDispatcher& dispatcher = *bullet_->world.getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject& a = *m.getBody0();
    const btCollisionObject& b = *m.getBody1();
    if (RideOf(a) != 0 && RideOf(a) == RideOf(b)) continue;  // a body and its own triggers
    int deepest = -1;
    for (int k = 0; k < m.getNumContacts(); ++k) {
      btScalar d = m.getContactPoint(k).getDistance();
      if (d < kTouchDistance && (deepest < 0 || d < m.getContactPoint(deepest).getDistance())) deepest = k;
    }
    if (deepest < 0) continue;
    const btManifoldPoint& p = m.getContactPoint(deepest);
    contacts_.Touch({SideOf(a), SideOf(b), !a.hasContactResponse() || !b.hasContactResponse(),
                     FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f),
                     FromBt(p.m_normalWorldOnB), p.getDistance()});
  }
}

void PhysicsWorld3D::WriteBackPoses() {
  for (RigidBody3D* body : bodies_) {
    if (body->is_kinematic) continue;
    const btTransform& pose = body->body_->getWorldTransform();
    GameObject& o = body->Object();
    o.SetPosition(FromBt(pose.getOrigin()));
    o.SetRotation(FromBt(pose.getRotation()));
    body->written_position_ = o.Position();
    body->written_rotation_ = o.Rotation();
  }
}

void PhysicsWorld3D::DispatchContacts() {
  contacts_.Dispatch();
}

// --- queries ---------------------------------------------------------------------------------------

std::optional<RaycastHit3D> PhysicsWorld3D::Raycast(Vec3 origin, Vec3 direction, float max_distance,
                                                    bool hit_triggers) {
  Vec3 unit = direction.Normalized();
  if (unit == Vec3{} || !(max_distance > 0)) return std::nullopt;
  Sync();  // what code moved since the last step is where the ray meets it
  bullet_->world.updateAabbs();
  btVector3 from = ToBt(origin), to = ToBt(origin + unit * max_distance);
  btCollisionWorld::ClosestRayResultCallback hit(from, to);
  if (!hit_triggers) hit.m_collisionFilterMask = kAll ^ kTriggerGroup;
  bullet_->world.rayTest(from, to, hit);
  if (!hit.hasHit()) return std::nullopt;
  return RaycastHit3D{ObjectRef(&OwnerOf(*hit.m_collisionObject).Object()), FromBt(hit.m_hitPointWorld),
                      FromBt(hit.m_hitNormalWorld).Normalized(), hit.m_closestHitFraction * max_distance};
}

std::optional<RaycastHit3D> PhysicsWorld3D::RaycastFromScreen(const Camera& camera, Vec2 screen,
                                                              bool hit_triggers) {
  Vec3 near_point = camera.ScreenToWorld({screen.x, screen.y, camera.near_clip});
  Vec3 far_point = camera.ScreenToWorld({screen.x, screen.y, camera.far_clip});
  return Raycast(near_point, far_point - near_point, Distance(near_point, far_point), hit_triggers);
}

}  // namespace eng
