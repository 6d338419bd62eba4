/*
 * Runs a scene's 2D physics on Box2D and answers overlap and ray queries. A frame's time becomes
 * fixed steps; before them Sync runs, after each one contacts are gathered, and at the end poses
 * go back to the objects. Contacts wait in the tracker until DispatchContacts. Queries call Sync
 * first as well. Callers work in world units and degrees, Box2D in metres and radians, so values
 * are converted by units_per_metre on the way in and out.
 */
#include "engine/physics2d/physics_world_2d.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/physics2d/world2d_internal.h"

namespace eng {

using world2d::FromB2;
using world2d::Live;
using world2d::ToB2;

namespace {

// Relies on the fixture's user data holding a Collider2D pointer, so whatever creates a fixture
// must store exactly that type.
Collider2D& ColliderOf(b2Fixture& f) {
  return *reinterpret_cast<Collider2D*>(f.GetUserData().pointer);
}

// A solid part of a body speaks for the body; a trigger or a lone collider for itself.
ContactSide SideOf(const Collider2D& c, uint32_t member) {
  GameObject& object = c.ContactObject();
  return {member, ObjectRef(&object), object.Tag()};
}

Vec3 On(Vec2 v) {
  return {v.x, v.y, 0};
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D() : box2d_(std::make_unique<Box2D>()) {
  box2d_->world.SetAllowSleeping(false);  // a lone collider moved by code must meet what rests
  b2BodyDef ground;
  // A default definition gives a static body at the origin; with no fixtures it takes no part in
  // contacts or queries.
  box2d_->ground = box2d_->world.CreateBody(&ground);
}

PhysicsWorld2D::~PhysicsWorld2D() {
  LeaveAll();
}

PhysicsWorld2D* PhysicsWorld2D::ForScene(SceneId scene) {
  return physics::WorldForScene<PhysicsWorld2D>(scene);
}

// --- activation ------------------------------------------------------------------------------------

void PhysicsWorld2D::OnActivate() {
  // Written as a negation so that NaN is refused too. It comes before AddPhysics, so a throw here
  // leaves nothing registered.
  if (!(units_per_metre > 0))
    throw std::invalid_argument("PhysicsWorld2D on '" + Object().Name() +
                                "': units_per_metre must be above 0");
  GetEngine().AddPhysics(this);
  // Settles once whether this world also takes objects kept across loads. The loops below skip
  // members that already have a world, so none is joined twice.
  const physics::SceneMembership belongs(*this);
  // Bodies first, so that their colliders join them straight away; joints last, to find both.
  for (RigidBody2D* body : GetEngine().FindComponents<RigidBody2D>())
    if (!body->world_ && belongs(*body)) Join(*body);
  for (Collider2D* collider : GetEngine().FindComponents<Collider2D>())
    if (!collider->world_ && belongs(*collider)) Join(*collider);
  for (DistanceJoint2D* joint : GetEngine().FindComponents<DistanceJoint2D>())
    if (!joint->world_ && belongs(*joint)) Join(*joint);
}

void PhysicsWorld2D::OnDeactivate() {
  GetEngine().RemovePhysics(this);
  LeaveAll();
  contacts_.Clear();
  steps_.Reset();
}

// --- the step --------------------------------------------------------------------------------------

void PhysicsWorld2D::Step(double dt) {
  if (!(fixed_step > 0))
    throw std::invalid_argument("PhysicsWorld2D on '" + Object().Name() + "': fixed_step must be above 0 s");
  const int steps = steps_.Take(dt, fixed_step, max_steps_per_frame);
  if (steps <= 0) return;  // nothing moves, and what touched still touches
  Sync();
  // Set again before stepping, so a change to gravity or units_per_metre needs no separate notice.
  box2d_->world.SetGravity(ToB2(gravity, units_per_metre));
  for (int i = 0; i < steps; ++i) {
    box2d_->world.Step(static_cast<float>(fixed_step), velocity_iterations, position_iterations);
    // Gathered inside the loop, because a touch that begins and ends between two internal steps of
    // one frame would be missed if only the last step were read.
    CollectContacts();
  }
  WriteBackPoses();
  contacts_.EndFrame();
}

void PhysicsWorld2D::CollectContacts() {
  for (b2Contact* c = box2d_->world.GetContactList(); c; c = c->GetNext()) {
    // Box2D lists a pair as soon as their bounds overlap, so the shapes themselves may not touch
    // yet.
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    b2Fixture& fa = *c->GetFixtureA();
    b2Fixture& fb = *c->GetFixtureB();
    Collider2D& a = ColliderOf(fa);
    Collider2D& b = ColliderOf(fb);
    if (!Live(a) || !Live(b)) continue;  // on its way out: reports nothing more
    // Box2D computes no contact points for sensors, so a trigger's point and normal have to be
    // estimated from bounds and centres.
    const bool trigger = fa.IsSensor() || fb.IsSensor();
    Vec2 point, normal;
    float distance = 0;
    if (trigger) {
      // The middle of where their bounds overlap; the normal from b's centre toward a's.
      const b2AABB& ba = fa.GetAABB(0);
      const b2AABB& bb = fb.GetAABB(0);
      // Bounds spanning x 0 to 4 and 3 to 6 overlap from 3 to 4, which puts the point at x 3.5.
      b2Vec2 lower = b2Max(ba.lowerBound, bb.lowerBound), upper = b2Min(ba.upperBound, bb.upperBound);
      point = FromB2(0.5f * (lower + upper), units_per_metre);
      b2Vec2 away = fa.GetBody()->GetWorldCenter() - fb.GetBody()->GetWorldCenter();
      // Normalize returns 0 when the centres practically coincide; there is no direction then, and
      // the normal keeps its initial value.
      if (away.Normalize() > 0) normal = {away.x, away.y};
    } else {
      b2WorldManifold m;
      c->GetWorldManifold(&m);
      const int n = c->GetManifold()->pointCount;
      int deepest = 0;
      // Overlap is a negative separation, so the smallest value is the deepest: of -0.01 and -0.03
      // the second wins, and at 100 units per metre the distance is -3.
      for (int k = 1; k < n; ++k)
        if (m.separations[k] < m.separations[deepest]) deepest = k;
      point = FromB2(m.points[deepest], units_per_metre);
      normal = {-m.normal.x, -m.normal.y};  // Box2D's points from a to b
      distance = n > 0 ? m.separations[deepest] * units_per_metre : 0;
    }
    contacts_.Touch(
        {SideOf(a, ContactMember(a)), SideOf(b, ContactMember(b)), trigger, On(point), On(normal), distance});
  }
}

void PhysicsWorld2D::WriteBackPoses() {
  for (RigidBody2D* body : bodies_) {
    // The step does not move a static body, so its object has nothing to take over.
    if (body->body_type == BodyType2D::Static) continue;
    GameObject& o = body->Object();
    const b2Transform& pose = body->body_->GetTransform();
    Vec2 p = FromB2(pose.p, units_per_metre);
    // Box2D knows no depth, so the object's own z is kept.
    o.SetPosition({p.x, p.y, o.Position().z});
    o.SetRotation(world2d::TurnedBy(pose.q.GetAngle() * kRadToDeg));
    // Read back from the object, so the record matches what it will report if nobody moves it.
    body->written_position_ = o.Position();
    body->written_rotation_ = o.Rotation();
  }
}

void PhysicsWorld2D::DispatchContacts() {
  contacts_.Dispatch();
}

// --- queries ---------------------------------------------------------------------------------------

namespace {

// Every fixture whose bounds meet a box, and that passes a test.
template <class Test>
std::vector<Collider2D*> Gather(b2World& world, const b2AABB& bounds, bool hit_triggers, Test test) {
  struct Query : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
      found.push_back(f);
      // True continues the query; false would end it at this fixture.
      return true;
    }
  } query;
  world.QueryAABB(&query, bounds);
  std::vector<Collider2D*> out;
  // The query compares only the broadphase's enlarged bounds, so the exact test decides what
  // really overlaps.
  for (b2Fixture* f : query.found)
    if ((hit_triggers || !f->IsSensor()) && test(*f)) out.push_back(&ColliderOf(*f));
  return out;
}

}  // namespace

std::vector<Collider2D*> PhysicsWorld2D::OverlapPoint(Vec2 point, bool hit_triggers) {
  Sync();
  const b2Vec2 p = ToB2(point, units_per_metre);
  // Gives the search box some area around the point. TestPoint still checks the exact point, so
  // the margin adds no false hits.
  const b2Vec2 skin(b2_linearSlop, b2_linearSlop);
  return InJoiningOrder(Gather(box2d_->world, {p - skin, p + skin}, hit_triggers,
                               [&](const b2Fixture& f) { return f.TestPoint(p); }));
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapCircle(Vec2 center, float radius, bool hit_triggers) {
  b2CircleShape circle;
  circle.m_radius = radius / units_per_metre;
  return Overlapping(circle, ToB2(center, units_per_metre), 0, hit_triggers);
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapBox(Vec2 center, Vec2 size, float degrees,
                                                    bool hit_triggers) {
  b2PolygonShape box;
  // SetAsBox takes half extents: a width of 200 at 100 units per metre becomes 1 m.
  box.SetAsBox(size.x * 0.5f / units_per_metre, size.y * 0.5f / units_per_metre);
  return Overlapping(box, ToB2(center, units_per_metre), degrees * kDegToRad, hit_triggers);
}

std::vector<Collider2D*> PhysicsWorld2D::Overlapping(const b2Shape& shape, b2Vec2 at, float radians,
                                                     bool hit_triggers) {
  Sync();
  const b2Transform pose(at, b2Rot(radians));
  b2AABB bounds;
  shape.ComputeAABB(&bounds, pose, 0);
  return InJoiningOrder(Gather(box2d_->world, bounds, hit_triggers, [&](const b2Fixture& f) {
    return b2TestOverlap(&shape, 0, f.GetShape(), 0, pose, f.GetBody()->GetTransform());
  }));
}

std::vector<Collider2D*> PhysicsWorld2D::InJoiningOrder(std::vector<Collider2D*> colliders) {
  // The query reports fixtures in the order of Box2D's tree, so sorting by member id makes results
  // independent of its layout.
  std::sort(colliders.begin(), colliders.end(),
            [](const Collider2D* l, const Collider2D* r) { return l->member_ < r->member_; });
  return colliders;
}

std::optional<RaycastHit2D> PhysicsWorld2D::Raycast(Vec2 origin, Vec2 direction, float max_distance,
                                                    bool hit_triggers) {
  const float length = direction.Length();
  // Refuses zero and NaN lengths before the division below.
  if (!(length > 0) || !(max_distance > 0)) return std::nullopt;
  Sync();
  struct Closest : b2RayCastCallback {
    bool triggers = true;
    b2Fixture* fixture = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float t) override {
      // A negative result tells Box2D to ignore this fixture and go on with the ray unchanged.
      if (f->IsSensor() && !triggers) return -1;  // passes through
      fixture = f;
      point = p;
      normal = n;
      fraction = t;
      // Returning the fraction shortens the ray to this hit. Fixtures arrive in no particular
      // order, but later reports can then only be as near or nearer, so the last one stored is the
      // closest.
      return t;
    }
  } hit;
  hit.triggers = hit_triggers;
  const b2Vec2 from = ToB2(origin, units_per_metre);
  // Scales the direction to max_distance: (3, 4) has length 5, so with a maximum of 10 it becomes
  // (6, 8).
  const b2Vec2 to = ToB2(origin + direction * (max_distance / length), units_per_metre);
  // A very short ray can round to a single point, and Box2D's ray cast requires a length above
  // zero.
  if (from == to) return std::nullopt;
  box2d_->world.RayCast(&hit, from, to);
  if (!hit.fixture) return std::nullopt;
  Collider2D& collider = ColliderOf(*hit.fixture);
  // The fraction is a share of the full ray: 0.25 with a maximum of 10 gives a distance of 2.5.
  // The normal is a unit direction and needs no conversion.
  return RaycastHit2D{&collider,
                      ObjectRef(&collider.ContactObject()),
                      FromB2(hit.point, units_per_metre),
                      {hit.normal.x, hit.normal.y},
                      hit.fraction * max_distance};
}

}  // namespace eng
