// Bodies under the world's step: falling and resting, pushing, time, settings, shapes, determinism.
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "physics/physics_fixture.h"

namespace {

using eng::ContactPhase;
using eng::GameObject;
using eng::RigidBody3D;
using eng::Vec3;
using test::ContactLog;

using Bodies = test::PhysicsTest;

TEST_F(Bodies, BoxFallingOntoAStaticFloorComesToRestOnIt) {
  // The world comes after its bodies here: it takes in those already active.
  world->Object().SetActive(false);
  // Floor and box are created while the world's object is inactive, so no step has seen them when
  // it is switched on again.
  GameObject* floor = Floor();
  GameObject* box = Crate("Box", {0, 5, 0});
  world->Object().SetActive(true);

  StepSeconds(3);
  EXPECT_NEAR(box->Position().y, 0.5f, 0.02f);  // the cube's half height above the floor's top
  EXPECT_NEAR(box->Position().x, 0, 1e-3f);
  EXPECT_LT(box->Get<RigidBody3D>()->Velocity().Length(), 0.05f);
  EXPECT_EQ(floor->Position(), Vec3(0, -0.5f, 0));  // static: nothing moves it

  const auto& hits = box->Get<ContactLog>()->events;
  ASSERT_FALSE(hits.empty());
  // One Enter without an Exit means the box met the floor once and never lost it; a bounce clear
  // of the floor would add an Exit.
  EXPECT_EQ(box->Get<ContactLog>()->Count(ContactPhase::Enter), 1);
  EXPECT_EQ(box->Get<ContactLog>()->Count(ContactPhase::Exit), 0);
  EXPECT_EQ(hits.back().phase, ContactPhase::Stay);
  EXPECT_FALSE(hits.front().trigger);
  EXPECT_EQ(hits.front().other.get(), floor);
  EXPECT_NEAR(hits.back().normal.y, 1, 1e-3f);  // from the floor toward the box
  EXPECT_NEAR(hits.back().point.y, 0, 0.02f);
  // Both sides log the same contact, each with the normal pointing toward itself, so the floor's
  // is the box's reversed.
  EXPECT_NEAR(floor->Get<ContactLog>()->events.back().normal.y, -1, 1e-3f);
}

TEST_F(Bodies, KinematicBodyMovedByCodePushesADynamicOne) {
  Floor();
  GameObject* crate = Crate("Crate", {0, 0.5f, 0});
  // The pusher's box is 1 m high, so at y 0.6 its underside is 0.1 m above the floor and never
  // drags on it. Its front face starts at x -2.5, 2 m short of the crate.
  GameObject* pusher = Object("Pusher", {-3, 0.6f, 0}, "Player");
  pusher->Add<eng::BoxCollider3D>()->size = {1, 1, 2};
  auto* body = pusher->Add<RigidBody3D>();
  body->is_kinematic = true;
  StepSeconds(0.5);  // the crate settles

  for (int frame = 0; frame < 60; ++frame) {  // 2 s at 2 m/s
    // The target is built from the position the last step reached, so move and step must
    // alternate; 60 moves of 2/30 m carry the pusher from -3 to 1.
    body->MovePosition(pusher->Position() + Vec3(2 * kFrame, 0, 0));
    Step();
  }
  EXPECT_NEAR(pusher->Position().x, 1, 1e-4f);  // code alone moves a kinematic body
  // With the pusher at 1 its front face is at 1.5, so a crate half a metre deep on that side has
  // its centre at about 2 or beyond.
  EXPECT_GT(crate->Position().x, 1.9f);         // pushed ahead of it, not passed through
  auto met =
      crate->Get<ContactLog>()->OtherTags(ContactPhase::Enter);  // it may be bumped ahead, then met again
  ASSERT_GE(met.size(), 2u);
  EXPECT_EQ(met[0], "Floor");
  EXPECT_EQ(met[1], "Player");
}

TEST_F(Bodies, TimeScaleZeroFreezesTheWorld) {
  Floor();
  GameObject* box = Crate("Box", {0, 5, 0});
  auto* body = box->Get<RigidBody3D>();
  StepSeconds(0.5);
  Vec3 where = box->Position();
  Vec3 speed = body->Velocity();
  size_t events = box->Get<ContactLog>()->events.size();

  E().SetTimeScale(0);
  Step(30);
  // Exact equality, not a tolerance: a frozen world may not drift at all. The kept velocity lets
  // the fall go on from where it stopped.
  EXPECT_EQ(box->Position(), where);
  EXPECT_EQ(body->Velocity(), speed);
  E().SetTimeScale(1);
  StepSeconds(2);
  EXPECT_NEAR(box->Position().y, 0.5f, 0.02f);
  EXPECT_GT(box->Get<ContactLog>()->events.size(), events);
}

TEST_F(Bodies, SwitchingToKinematicHoldsTheBodyAndBackToDynamicLetsItFall) {
  GameObject* box = Crate("Box", {0, 10, 0});
  auto* body = box->Get<RigidBody3D>();
  Step(10);
  body->is_kinematic = true;
  // One step lets the switch take effect before the height is read; from then on it must hold
  // exactly.
  Step();
  float held = box->Position().y;
  Step(30);
  EXPECT_EQ(box->Position().y, held);
  body->is_kinematic = false;
  Step(10);
  EXPECT_LT(box->Position().y, held - 0.1f);
}

TEST_F(Bodies, CodeMovingADynamicBodysObjectPutsTheBodyThere) {
  GameObject* box = Crate("Box", {0, 10, 0});
  Step(10);
  box->SetPosition({4, 20, 0});
  // Ten frames of falling have built up speed. Left in place, it would carry the box on from its
  // new height during the step below and blur the check on y.
  box->Get<RigidBody3D>()->SetVelocity({});
  Step();
  EXPECT_NEAR(box->Position().x, 4, 1e-4f);
  EXPECT_NEAR(box->Position().y, 20, 0.1f);
}

TEST_F(Bodies, ForcesAndSettingsAct) {
  struct Case {
    const char* what;
    eng::ForceMode mode;
    Vec3 push;
    int frames_pushed;
    float expected_speed;  // m/s along x, for a 2 kg body without gravity
  };
  // Impulse divides by mass: 4 / 2 = 2 m/s. Velocity change ignores mass: 4 m/s. Force gives 60 /
  // 2 = 30 m/s², and 30 frames of 1/30 s make that 30 m/s.
  const Case cases[] = {
      {"impulse", eng::ForceMode::Impulse, {4, 0, 0}, 1, 2},
      {"velocity change", eng::ForceMode::VelocityChange, {4, 0, 0}, 1, 4},
      {"force held for a second", eng::ForceMode::Force, {60, 0, 0}, 30, 30},
  };
  for (const Case& c : cases) {
    GameObject* box = Crate(c.what, {0, 0, 0});
    auto* body = box->Get<RigidBody3D>();
    body->mass = 2;
    body->use_gravity = false;
    for (int i = 0; i < c.frames_pushed; ++i) {
      // The force is added again before each step, since one push counts for one frame only.
      body->AddForce(c.push, c.mode);
      Step();
    }
    EXPECT_NEAR(body->Velocity().x, c.expected_speed, 1e-3f) << c.what;
    EXPECT_EQ(body->Velocity().y, 0) << c.what;
    // Each case starts its crate at the origin, so the last one must be gone first or the two
    // would overlap and collide.
    E().Remove(box);
  }
}

TEST_F(Bodies, FrozenRotationAxesDoNotTurn) {
  GameObject* free_box = Crate("Free", {-5, 0, 0});
  GameObject* frozen_box = Crate("Frozen", {5, 0, 0});
  for (GameObject* box : {free_box, frozen_box}) {
    box->Get<RigidBody3D>()->use_gravity = false;
    box->Get<RigidBody3D>()->SetAngularVelocity({0, 0, 90});
  }
  // Set after the spin was given, so the flag has to stop a rotation already asked for. The free
  // box turns 90 degrees a second for half a second, hence 45.
  frozen_box->Get<RigidBody3D>()->freeze_rotation_z = true;
  Step(15);
  EXPECT_NEAR(free_box->Euler().z, 45, 2);
  EXPECT_EQ(frozen_box->Rotation(), eng::Quat());
}

TEST_F(Bodies, ShapesRestAtTheirSize) {
  // Each case: how the shape is made, and the height its object rests at on the floor.
  struct Case {
    const char* what;
    void (*make)(GameObject&);
    float rest_y;
  };
  // Static, so the lambdas below can use it without a capture; one that captures would not convert
  // to the plain function pointer in Case.
  static const std::vector<Vec3> kTetra = {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}, {0, 1.5f, 0}};
  // The rest height is how far the shape's lowest point lies below its object. The sphere's is 1 -
  // 0.25 = 0.75 above it, so the object ends at -0.75, under the floor; the leg's is 2 + 0.5
  // below, so 2.5.
  const Case cases[] = {
      {"box scaled by its object",
       [](GameObject& o) {
         o.SetLocalScale(2);
         o.Add<eng::BoxCollider3D>();
       },
       1},
      {"sphere with a centre",
       [](GameObject& o) {
         auto* s = o.Add<eng::SphereCollider3D>();
         s->radius = 0.25f;
         s->center = {0, 1, 0};
       },
       -0.75f},
      {"convex mesh",
       [](GameObject& o) {
         auto* m = o.Add<eng::MeshCollider3D>();
         m->vertices = kTetra;
         m->convex = true;
       },
       0},
      {"collider on a child of the body",
       [](GameObject& o) {
         GameObject* leg = o.GetEngine().CreateObject("Leg", &o);
         leg->SetLocalPosition({0, -2, 0});
         leg->Add<eng::BoxCollider3D>();
       },
       2.5f},
  };
  float x = -8;
  for (const Case& c : cases) {
    // The objects stand at x -5, -2, 1 and 4, far enough apart not to touch. The case's text is
    // also the object's name, by which it is found again below, so it must be unique.
    GameObject* o = Object(c.what, {x += 3, 4, 0});
    c.make(*o);
    auto* body = o->Add<RigidBody3D>();
    body->freeze_rotation_x = body->freeze_rotation_z = true;  // nothing tips over
  }
  Floor();
  StepSeconds(3);
  for (const Case& c : cases) EXPECT_NEAR(E().Find(c.what)->Position().y, c.rest_y, 0.03f) << c.what;
}

TEST_F(Bodies, StaticTriangleMeshHoldsWhatFallsOnIt) {
  GameObject* ground = Object("Ground", {0, 0, 0});
  auto* mesh = ground->Add<eng::MeshCollider3D>();
  mesh->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  // Both triangles are wound so that their normals point up. They share the diagonal from corner 0
  // to corner 2, and the ball at x = z = 0.5 comes down right on that seam.
  mesh->triangles = {0, 2, 1, 0, 3, 2};
  GameObject* ball = Ball("Ball", {0.5f, 3, 0.5f}, 0.5f, false);
  ball->Add<RigidBody3D>();
  StepSeconds(2);
  EXPECT_NEAR(ball->Position().y, 0.5f, 0.02f);
}

TEST_F(Bodies, MisuseFailsLoudlyWithTheFix) {
  GameObject* ring = Object("Ring", {0, 2, 0});
  auto* mesh = ring->Add<eng::MeshCollider3D>();
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  mesh->triangles = {0, 1, 2};
  ring->Add<RigidBody3D>();
  // The error comes from the step, not from adding the body, so the ring stays in the scene until
  // it is corrected or removed.
  EXPECT_THROW(Step(), std::invalid_argument);  // a dynamic body needs a convex mesh

  ring->Get<RigidBody3D>()->is_kinematic = true;
  Step();  // a kinematic one may carry it
  // Removed so that the next throw can come only from the broken mesh, which has no body at all.
  E().Remove(ring);

  GameObject* broken = Object("Broken", {});
  auto* bad = broken->Add<eng::MeshCollider3D>();
  bad->vertices = {{0, 0, 0}};
  bad->triangles = {0, 1, 2};
  EXPECT_THROW(Step(), std::invalid_argument);  // indices past the vertices
}

// Stacked, spinning boxes: everything Bullet does, twice over.
TEST_F(Bodies, TheSameInputsGiveTheSamePositionsBitForBit) {
  // Builds the whole scene itself, so both runs create the same objects in the same order with the
  // same values.
  auto run = [this] {
    Floor();
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 12; ++i) {
      // The small sideways offsets make the boxes land off centre, so the pile topples and many
      // contacts are solved at once.
      GameObject* box = Crate("Box" + std::to_string(i), {0.3f * (i % 3), 1.0f + 1.2f * i, 0.2f * (i % 2)});
      box->SetEuler({7.0f * i, 11.0f * i, 3.0f * i});
      box->Get<RigidBody3D>()->SetAngularVelocity({10.0f * i, 0, -5.0f * i});
      boxes.push_back(box);
    }
    std::vector<float> out;
    for (int frame = 0; frame < 120; ++frame) {
      Step();
      for (GameObject* b : boxes) {
        Vec3 p = b->Position();
        eng::Quat q = b->Rotation();
        // Seven floats for each of 12 boxes over 120 frames, 10080 in all, so a difference in any
        // frame shows, not only in the final pose.
        out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
      }
    }
    return out;
  };
  std::vector<float> first = run();
  // The engine is restarted and given a new world, so the second run does not build on the first
  // one's objects.
  Stop();
  Start();
  world = E().CreateObject("Physics")->Add<eng::PhysicsWorld3D>();
  std::vector<float> second = run();
  // Must hold before the memcmp, which reads the first run's byte count from both buffers.
  ASSERT_EQ(first.size(), second.size());
  // Compares bytes rather than values, so even 0 and -0 would count as different.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
