// Who belongs to a 2D world and how each is set up in Box2D: joining, leaving, colliders as parts of
// bodies or standing alone, a body's settings, joints, and catching up with what code changed.
#include <algorithm>
#include <cmath>

#include "engine/physics2d/world2d_internal.h"

namespace eng {

using world2d::AngleOf;
using world2d::Live;
using world2d::ToB2;
using world2d::XY;

namespace {

// Turns v counter-clockwise about the origin: (1, 0) by 90 degrees becomes (0, 1).
Vec2 Rotated(Vec2 v, float degrees) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Twice the largest triangle the points span: about 0 when they make no real area.
float LargestArea(const b2Vec2* p, int n) {
  // Tries every triple of points, so fewer than three give 0. The corners of a unit square give 1,
  // twice the 0.5 of any triangle among them.
  float largest = 0;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      for (int k = j + 1; k < n; ++k)
        largest = std::max(largest, std::fabs(b2Cross(p[j] - p[i], p[k] - p[i])));
  return largest;
}

b2BodyType B2Type(BodyType2D type) {
  switch (type) {
    case BodyType2D::Static:
      return b2_staticBody;
    case BodyType2D::Kinematic:
      return b2_kinematicBody;
    case BodyType2D::Dynamic:
      break;
  }
  // Dynamic leaves the switch by its break, so a value outside the enum ends up dynamic too.
  return b2_dynamicBody;
}

}  // namespace

uint32_t PhysicsWorld2D::ContactMember(const Collider2D& collider) {
  // The solid colliders of one body share its id and so count as one partner, while a trigger on
  // the same body is told apart by its own id.
  return collider.body_ && !collider.is_trigger ? collider.body_->member_ : collider.member_;
}

// Each Leave erases its entry, which ends the loops. Colliders go before bodies, because a leaving
// body hands its live colliders on and would build new fixtures for them.
void PhysicsWorld2D::LeaveAll() {
  while (!joints_.empty()) Leave(*joints_.back());
  while (!colliders_.empty()) Leave(*colliders_.back());
  while (!bodies_.empty()) Leave(*bodies_.back());
}

// Starts at the collider's own object, so a body there wins over one further up. Only a body whose
// world_ is this world counts, so Join sets that field, and Leave clears it, before colliders are
// assigned anew.
RigidBody2D* PhysicsWorld2D::BodyOf(const Collider2D& collider) const {
  for (const GameObject* o = &collider.Object(); o; o = o->Parent())
    for (RigidBody2D* body : o->GetAll<RigidBody2D>())
      if (body->world_ == this) return body;
  return nullptr;
}

// --- bodies ----------------------------------------------------------------------------------------

void PhysicsWorld2D::Join(RigidBody2D& body) {
  body.world_ = this;
  body.member_ = next_member_++;
  bodies_.push_back(&body);
  // Must come before the Attach calls, which create fixtures on this Box2D body. SyncBody runs
  // last so that the mass is worked out with those fixtures in place.
  CreateB2Body(body);
  // The colliders below it that stood alone, or were part of a body further up, are its own now.
  for (Collider2D* collider : colliders_)
    if (BodyOf(*collider) == &body) Attach(*collider);
  SyncBody(body);
}

void PhysicsWorld2D::CreateB2Body(RigidBody2D& body) {
  const GameObject& o = body.Object();
  b2BodyDef def;
  def.type = B2Type(body.body_type);
  def.position = ToB2(XY(o.Position()), units_per_metre);
  def.angle = AngleOf(o) * kDegToRad;
  body.body_ = box2d_->world.CreateBody(&def);
  // An empty applied_ differs from any settings, so the next SyncBody hands over all of them; the
  // definition above carries only type and pose.
  body.applied_.reset();
  body.mass_outdated_ = true;
  body.written_position_ = o.Position();
  body.written_rotation_ = o.Rotation();
}

void PhysicsWorld2D::Leave(RigidBody2D& body) {
  // Has to run while member_ still holds the id, which is set to 0 below.
  contacts_.Leave(body.member_);
  std::erase(bodies_, &body);
  body.world_ = nullptr;
  // Its colliders go to the next body up, or stand alone; those leaving too just let go.
  for (Collider2D* collider : colliders_) {
    if (collider->body_ != &body) continue;
    // Attach would detach as well, but a collider that is no longer live must also drop its
    // fixture and its pointer to this body before the body is destroyed.
    Detach(*collider);
    if (Live(*collider)) Attach(*collider);
  }
  // DestroyBody also frees the joints attached to the body, so they are destroyed and their joint_
  // pointers cleared first; otherwise those would dangle.
  DestroyJointsOn(body.body_);
  box2d_->world.DestroyBody(body.body_);
  body.body_ = nullptr;
  body.member_ = 0;
  body.applied_.reset();
}

void PhysicsWorld2D::SyncBody(RigidBody2D& body) {
  b2Body& b = *body.body_;
  const RigidBody2D::Settings s = body.CurrentSettings();
  if (body.applied_ != s) {
    b.SetType(B2Type(s.body_type));
    b.SetGravityScale(s.gravity_scale);
    b.SetLinearDamping(std::max(0.0f, s.linear_damping));
    b.SetAngularDamping(std::max(0.0f, s.angular_damping));
    b.SetFixedRotation(s.freeze_rotation);
    b.SetBullet(s.continuous);
    // Besides a new mass value, a change of type or of fixed rotation makes Box2D recompute the
    // mass from the fixtures, which wipes out a mass set by hand.
    body.mass_outdated_ = true;
    body.applied_ = s;
  }
  if (body.mass_outdated_) {
    b.ResetMassData();
    b2MassData data;
    b.GetMassData(&data);
    // Without a set mass, the one ResetMassData took from the fixtures' densities stands, unless
    // it is 0. With a set mass of 6 on fixtures of 2 kg and inertia 0.5, the body gets 6 kg and
    // inertia 1.5; the centre of mass stays where the fixtures put it.
    if (s.body_type == BodyType2D::Dynamic && (s.mass > 0 || !(data.mass > 0))) {
      const float mass = s.mass > 0 ? s.mass : 1;              // a body of no area still falls
      data.I = data.mass > 0 ? data.I * mass / data.mass : 0;  // about the centre, so it scales as the mass
      data.mass = mass;
      b.SetMassData(&data);
    }
    body.mass_outdated_ = false;
  }
  GameObject& o = body.Object();
  if (o.Position() != body.written_position_ || o.Rotation() != body.written_rotation_) {
    // Code moved the object: the body is put there.
    b.SetTransform(ToB2(XY(o.Position()), units_per_metre), AngleOf(o) * kDegToRad);
    // Remembered so that the same move is not applied again on the next call, which would throw
    // the body back after it has moved on.
    body.written_position_ = o.Position();
    body.written_rotation_ = o.Rotation();
  }
}

// --- colliders -------------------------------------------------------------------------------------

void PhysicsWorld2D::Join(Collider2D& collider) {
  (void)collider.Shape();  // first: a bad polygon fails before the collider is half joined
  collider.world_ = this;
  // The id must be there before Attach, which begins with Detach and passes it to the contact
  // tracker.
  collider.member_ = next_member_++;
  colliders_.push_back(&collider);
  Attach(collider);
}

void PhysicsWorld2D::Leave(Collider2D& collider) {
  // First, since it still needs the id and the body that are cleared afterwards.
  Detach(collider);
  std::erase(colliders_, &collider);
  collider.world_ = nullptr;
  collider.member_ = 0;
}

Collider2D::Built PhysicsWorld2D::BuildOf(const Collider2D& collider) const {
  // The place in the body stays zero for a collider that stands alone: its own Box2D body carries
  // the pose, so moving it needs no new fixture.
  Collider2D::Built built{collider.Shape(),
                          XY(collider.Object().LossyScale()),
                          {},
                          0,
                          collider.is_trigger,
                          collider.density,
                          collider.friction,
                          collider.bounciness};
  if (RigidBody2D* body = collider.body_) {
    // Its place in the body's object, from the local transforms: steady while the body moves.
    const GameObject& top = body->Object();
    Mat4 chain;
    float angle = 0;
    // The walk must meet the body's object on its way up, so SyncCollider checks BodyOf before it
    // calls this. The body's own object is left out, and a collider on it gets place 0 and angle
    // 0.
    for (const GameObject* o = &collider.Object(); o != &top; o = o->Parent()) {
      chain = Mat4::TRS(o->LocalPosition(), o->LocalRotation(), o->LocalScale()) * chain;
      angle += o->LocalRotation().ToEuler().z;
    }
    const Vec2 body_scale = XY(top.LossyScale());
    const Vec2 at = XY(chain.TransformPoint({}));
    // The chain leaves out the body's own scale, so it is applied here. An object at local (2, 0)
    // under a child at (1, 0) turned by 90 degrees lies at (1, 2); with a body scale of 3 that
    // becomes (3, 6).
    built.position_in_body = {at.x * body_scale.x, at.y * body_scale.y};
    built.angle_in_body = angle;
  }
  return built;
}

b2Body* PhysicsWorld2D::HolderOf(const Collider2D& collider) const {
  return collider.body_ ? collider.body_->body_ : collider.own_body_;
}

void PhysicsWorld2D::Attach(Collider2D& collider) {
  // Makes Attach usable for a move as well: the old fixture, and a body of its own if it had one,
  // go before the new holder is chosen.
  Detach(collider);
  collider.body_ = BodyOf(collider);
  if (!collider.body_) {
    // Alone: static, or for a trigger a weightless dynamic body that senses static colliders too.
    const GameObject& o = collider.Object();
    b2BodyDef def;
    // Box2D makes contacts only where at least one of the two bodies is dynamic, so a static
    // trigger would miss static and kinematic ones.
    def.type = collider.is_trigger ? b2_dynamicBody : b2_staticBody;
    def.gravityScale = 0;
    def.position = ToB2(XY(o.Position()), units_per_metre);
    def.angle = AngleOf(o) * kDegToRad;
    collider.own_body_ = box2d_->world.CreateBody(&def);
    collider.own_position_ = o.Position();
    collider.own_rotation_ = o.Rotation();
  }
  BuildFixture(collider);
}

void PhysicsWorld2D::Detach(Collider2D& collider) {
  // A solid part of a body reports under the body's id, which other parts may still be using, so
  // that id is left alone here.
  if (collider.is_trigger || !collider.body_) contacts_.Leave(collider.member_);
  // Goes before the own body is destroyed, which would free the fixture and leave fixture_
  // dangling, and before body_ is cleared, because DropFixture marks that body's mass as outdated.
  DropFixture(collider);
  if (collider.own_body_) box2d_->world.DestroyBody(collider.own_body_);
  collider.own_body_ = nullptr;
  collider.body_ = nullptr;
}

void PhysicsWorld2D::BuildFixture(Collider2D& collider) {
  const Collider2D::Built built = BuildOf(collider);
  // Stored even if no fixture comes of it, so SyncCollider tries a shape without area again only
  // after something about it changes.
  collider.built_ = built;
  const Collider2D::Geometry& g = built.geometry;
  const Vec2 scale{std::fabs(built.scale.x), std::fabs(built.scale.y)};
  auto place = [&](Vec2 local) {  // object units to the body's metres
    // Offset, scale, turn and shift apply in this order. Point (0.5, 0) with offset (1, 0), scale
    // (2, 1), angle 90 and place (3, 0) goes to (3, 0), then (0, 3), then (3, 3). A negative scale
    // counts by its size and does not mirror.
    Vec2 scaled{(local.x + collider.offset.x) * scale.x, (local.y + collider.offset.y) * scale.y};
    return ToB2(Rotated(scaled, built.angle_in_body) + built.position_in_body, units_per_metre);
  };
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2FixtureDef def;
  if (g.circle) {
    circle.m_p = place(g.center);
    // A circle cannot become an ellipse, so the larger axis decides: radius 0.5 under scale (2, 3)
    // gives 1.5 units.
    circle.m_radius = std::fabs(g.radius) * std::max(scale.x, scale.y) / units_per_metre;
    if (!(circle.m_radius > 0)) return;  // no size: touches nothing
    def.shape = &circle;
  } else {
    // The array sets the limit: a shape may have at most b2_maxPolygonVertices points.
    b2Vec2 points[b2_maxPolygonVertices];
    for (int i = 0; i < g.count; ++i) points[i] = place(g.points[i]);
    if (LargestArea(points, g.count) < b2_linearSlop * b2_linearSlop) return;  // flat: touches nothing
    polygon.Set(points, g.count);
    def.shape = &polygon;
  }
  def.isSensor = built.is_trigger;
  // With density 2 and 10 units per metre this is 200 per m²; a square metre covers 100 square
  // units, so both ways give 200 kg.
  def.density = std::max(0.0f, built.density) * units_per_metre * units_per_metre;  // per m²
  def.friction = built.friction;
  def.restitution = built.bounciness;
  // Leads from a Box2D fixture back to its collider by raw address, so the fixture has to be gone
  // before the collider is.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  collider.fixture_ = HolderOf(collider)->CreateFixture(&def);
  if (collider.body_) collider.body_->mass_outdated_ = true;
}

void PhysicsWorld2D::DropFixture(Collider2D& collider) {
  if (!collider.fixture_) return;
  collider.fixture_->GetBody()->DestroyFixture(collider.fixture_);
  collider.fixture_ = nullptr;
  if (collider.body_) collider.body_->mass_outdated_ = true;
}

void PhysicsWorld2D::SyncCollider(Collider2D& collider) {
  // A change of holder needs a full Attach. A lone collider's trigger flag also decides the type
  // of its own Box2D body, so flipping it counts as such a change.
  if (BodyOf(collider) != collider.body_ ||
      (!collider.body_ && collider.is_trigger != collider.built_.is_trigger)) {
    Attach(collider);  // moved to another body, or alone and now of the other kind
    return;
  }
  if (BuildOf(collider) != collider.built_) {
    // The same body and id: a growing trigger does not leave and enter again.
    DropFixture(collider);
    BuildFixture(collider);
  }
  const GameObject& o = collider.Object();
  if (collider.own_body_ &&
      (o.Position() != collider.own_position_ || o.Rotation() != collider.own_rotation_)) {
    // The fixture is laid out relative to this body, so a new pose needs no rebuild; a new scale
    // was already caught by the comparison above.
    collider.own_body_->SetTransform(ToB2(XY(o.Position()), units_per_metre), AngleOf(o) * kDegToRad);
    collider.own_position_ = o.Position();
    collider.own_rotation_ = o.Rotation();
  }
}

// --- joints ----------------------------------------------------------------------------------------

void PhysicsWorld2D::Join(DistanceJoint2D& joint) {
  joint.world_ = this;
  joints_.push_back(&joint);
  // May create nothing if the joint cannot hold yet; it stays in joints_ and is tried again at
  // each Sync.
  SyncJoint(joint);
}

void PhysicsWorld2D::Leave(DistanceJoint2D& joint) {
  if (joint.joint_) box2d_->world.DestroyJoint(joint.joint_);
  joint.joint_ = nullptr;
  std::erase(joints_, &joint);
  joint.world_ = nullptr;
}

void PhysicsWorld2D::DestroyJointsOn(const b2Body* body) {
  for (DistanceJoint2D* joint : joints_) {
    // Only the Box2D joint goes. The component stays joined, and SyncJoint builds a new one once
    // both ends allow it.
    if (!joint->joint_ || (joint->joint_->GetBodyA() != body && joint->joint_->GetBodyB() != body)) continue;
    box2d_->world.DestroyJoint(joint->joint_);
    joint->joint_ = nullptr;
  }
}

void PhysicsWorld2D::SyncJoint(DistanceJoint2D& joint) {
  auto in_world = [this](RigidBody2D* b) { return b && b->world_ == this ? b : nullptr; };
  RigidBody2D* body = in_world(joint.Object().Get<RigidBody2D>());
  RigidBody2D* other = in_world(joint.connected_body.get());
  // An empty reference means holding to the world. One that is set but yields no body of this
  // world gives no joint at all, rather than one tied to the ground.
  const bool holds_to_world = joint.connected_body == Ref<RigidBody2D>();
  const bool can_hold = Live(joint) && body && (other || holds_to_world) && other != body;
  const DistanceJoint2D::Built wanted{body,
                                      other,
                                      joint.anchor,
                                      joint.connected_anchor,
                                      joint.distance,
                                      joint.max_distance_only,
                                      joint.enable_collision};
  if (joint.joint_ && can_hold && joint.built_ == wanted) return;
  if (joint.joint_) box2d_->world.DestroyJoint(joint.joint_);
  joint.joint_ = nullptr;
  if (!can_hold) return;

  auto on_body = [this](const RigidBody2D& b, Vec2 local) {  // object units to the body's metres
    const Vec2 scale = XY(b.Object().LossyScale());
    return ToB2({local.x * scale.x, local.y * scale.y}, units_per_metre);
  };
  b2DistanceJointDef def;
  def.bodyA = body->body_;
  def.bodyB = other ? other->body_ : box2d_->ground;
  def.localAnchorA = on_body(*body, joint.anchor);
  def.localAnchorB =
      other ? on_body(*other, joint.connected_anchor) : ToB2(joint.connected_anchor, units_per_metre);
  def.collideConnected = joint.enable_collision;
  const float now =
      b2Distance(def.bodyA->GetWorldPoint(def.localAnchorA), def.bodyB->GetWorldPoint(def.localAnchorB));
  // A negative distance keeps the gap found when the joint is built, which is already in metres.
  // Distance 3 at 2 units per metre gives 1.5: a rod fixed at 1.5, or with max_distance_only a
  // rope free from 0 to 1.5.
  def.length = joint.distance >= 0 ? joint.distance / units_per_metre : now;
  def.maxLength = def.length;
  def.minLength = joint.max_distance_only ? 0 : def.length;
  joint.joint_ = box2d_->world.CreateJoint(&def);
  joint.built_ = wanted;
}

// --- catching up -----------------------------------------------------------------------------------

void PhysicsWorld2D::Sync() {
  // Whatever is removed or switched off since the last look leaves before anything else moves.
  for (DistanceJoint2D* joint : std::vector<DistanceJoint2D*>(joints_))
    if (!Live(*joint)) Leave(*joint);
  // Loops over a copy, because Leave erases from the list itself.
  for (Collider2D* collider : std::vector<Collider2D*>(colliders_))
    if (!Live(*collider)) Leave(*collider);
  for (RigidBody2D* body : std::vector<RigidBody2D*>(bodies_))
    if (!Live(*body)) Leave(*body);
  for (RigidBody2D* body : bodies_) SyncBody(*body);
  for (Collider2D* collider : colliders_) SyncCollider(*collider);
  for (RigidBody2D* body : bodies_) SyncBody(*body);  // the masses of bodies whose parts changed
  // Last, because a joint may measure its length between the bodies' poses, which must be current
  // by then.
  for (DistanceJoint2D* joint : joints_) SyncJoint(*joint);
}

}  // namespace eng
