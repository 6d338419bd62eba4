// 2D bodies: types changed at run time, gravity, forces and impulses at any frame rate, masses, the
// scale between scene units and metres, and the same run from the same seed.
#include <cstring>
#include <functional>

#include "physics2d/physics2d_fixture.h"

namespace {

using eng::BodyType2D;
using eng::ForceMode2D;
using eng::GameObject;
using eng::RigidBody2D;
using eng::Vec2;

using Bodies2D = test::Physics2DTest;

// Changes the type of one body twice while it runs. The fall after the static second must start
// from rest: 0.5 * 9.81 * 0.25 is about 1.23 units, and any speed gathered while static would add
// to it.
TEST_F(Bodies2D, TypeChangedAtRunTimeTakesEffect) {
  GameObject* ball = Ball("Ball", {0, 5});
  RigidBody2D* body = ball->Get<RigidBody2D>();
  body->body_type = BodyType2D::Static;
  StepSeconds(1);
  EXPECT_EQ(ball->Position().y, 5);  // static: gravity does not move it

  body->body_type = BodyType2D::Dynamic;
  StepSeconds(0.5);
  EXPECT_NEAR(ball->Position().y, 5 - 0.5f * 9.81f * 0.25f, 0.1f);

  body->body_type = BodyType2D::Kinematic;  // by its velocity alone
  // Replaces the speed left from the fall, which is why y must then stay exactly equal.
  body->SetVelocity({2, 0});
  const float y = ball->Position().y;
  StepSeconds(1);
  EXPECT_NEAR(ball->Position().x, 2, 1e-3f);
  EXPECT_EQ(ball->Position().y, y);
  EXPECT_EQ(body->Mass(), 0);
}

// Pushes a body from its own frame hook, as game code does.
struct Pusher : eng::Component {
  // Receives a frame number that starts at 0, so a push can act once or on every frame. It must be
  // set before the first frame, and the object needs a RigidBody2D.
  std::function<void(RigidBody2D&, int frame)> push;
  int frame = 0;
  void OnFrame() override { push(*Object().Get<RigidBody2D>(), frame++); }
};

// Runs each push at two frame rates and two scales and expects the same result in units. With a
// mass of 2, a force of 4 gives 2 units/s and 1 unit of travel after a second; an impulse of 6
// gives 3 units/s and 3 units.
TEST_F(Bodies2D, PushesMoveABodyAsFarAtAnyFrameRateAndScale) {
  struct Case {
    const char* push;
    std::function<void(RigidBody2D&, int frame)> apply;
    Vec2 velocity_after_1s;  // units/s, for a body of 2 kg without gravity
    Vec2 position_after_1s;
    bool turns;
  };
  const Case cases[] = {
      {"a force of 4 kg·units/s² for 1 s",
       [](RigidBody2D& b, int) {
         // Applied every frame, unlike the impulses below, which act on frame 0 only.
         b.AddForce({4, 0});
       },
       {2, 0},
       {1, 0},
       false},
      {"an impulse of 6 kg·units/s",
       [](RigidBody2D& b, int frame) {
         if (frame == 0) b.AddForce({0, 6}, ForceMode2D::Impulse);
       },
       {0, 3},
       {0, 3},
       false},
      {"an impulse off centre also turns it",
       [](RigidBody2D& b, int frame) {
         // The point lies one unit to the right of the centre, so the upward push also has a lever
         // arm. The straight-line motion stays that of the central impulse.
         if (frame == 0) b.AddForceAtPosition({0, 6}, {1, 0}, ForceMode2D::Impulse);
       },
       {0, 3},
       {0, 3},
       true},
  };
  for (const Case& c : cases)
    for (double frame : {1.0 / 30, 1.0 / 60})
      for (float units_per_metre : {1.0f, 100.0f}) {
        // Each combination gets a new engine. The fixture's world pointer is not set again here,
        // so the code below uses w.
        Stop();
        Start();
        auto* w = E().CreateObject("Physics2D")->Add<eng::PhysicsWorld2D>();
        w->units_per_metre = units_per_metre;
        w->gravity = {};
        GameObject* ball = Ball("Ball", {});
        // Keeps the ball at half a metre at either scale: 0.5 units or 50.
        ball->Get<eng::CircleCollider2D>()->radius = 0.5f * units_per_metre;
        RigidBody2D* body = ball->Get<RigidBody2D>();
        body->mass = 2;
        ball->Add<Pusher>()->push = c.apply;
        eng::FrameInput input;
        input.dt = frame;
        // Adding 0.5 before the cast rounds to the nearest whole number, so a quotient just under
        // 30 or 60 does not lose a frame.
        for (int i = 0; i < static_cast<int>(1 / frame + 0.5); ++i) E().Step(input);
        const std::string what = std::string(c.push) + " at " + std::to_string(1 / frame) + " fps, " +
                                 std::to_string(units_per_metre) + " units/m";
        EXPECT_NEAR(body->Mass(), 2, 1e-4f) << what;
        EXPECT_NEAR(body->Velocity().x, c.velocity_after_1s.x, 1e-3f) << what;
        EXPECT_NEAR(body->Velocity().y, c.velocity_after_1s.y, 1e-3f) << what;
        EXPECT_NEAR(ball->Position().x, c.position_after_1s.x, 0.05f) << what;
        EXPECT_NEAR(ball->Position().y, c.position_after_1s.y, 0.05f) << what;
        EXPECT_EQ(body->AngularVelocity() != 0, c.turns) << what;
      }
}

// Gravity grows with the scale, so at 50 units per metre the ball falls about 250 units in a
// second. Divided by 50 that is the same 5 metres as at scale 1.
TEST_F(Bodies2D, FallsTheSameInUnitsWhateverTheScale) {
  float fallen[2];
  int i = 0;
  for (float units_per_metre : {1.0f, 50.0f}) {
    world->units_per_metre = units_per_metre;
    world->gravity = {0, -10 * units_per_metre};
    world->SetEnabled(false);  // the scale is read when the world comes on
    world->SetEnabled(true);
    GameObject* ball = Ball("Ball", {0, 0});
    ball->Get<eng::CircleCollider2D>()->radius = 0.5f * units_per_metre;
    StepSeconds(1);
    fallen[i++] = -ball->Position().y / units_per_metre;
    E().Remove(ball);
    Step();
  }
  EXPECT_NEAR(fallen[0], 5, 0.1f);
  EXPECT_NEAR(fallen[1], fallen[0], 1e-3f);
}

// Ten balls and boxes dropped on a floor from places the seed chooses, stepped 600 times.
std::vector<float> Pile(eng::Engine& engine, uint64_t seed) {
  // All randomness comes from this generator, so the order of the draws is part of the result.
  eng::Random rng(seed);
  std::vector<GameObject*> pile;
  for (int i = 0; i < 10; ++i) {
    GameObject* o = engine.CreateObject("Piece");
    // Values in a braced list are evaluated left to right, so x is drawn before y on any compiler.
    o->SetPosition({rng.Range(-3.0f, 3.0f), rng.Range(1.0f, 8.0f), 0});
    o->SetEuler({0, 0, rng.Range(0.0f, 90.0f)});
    if (i % 2)
      o->Add<eng::BoxCollider2D>()->size = {rng.Range(0.3f, 1.0f), 0.5f};
    else
      o->Add<eng::CircleCollider2D>()->radius = rng.Range(0.2f, 0.6f);
    o->Add<RigidBody2D>();
    pile.push_back(o);
  }
  eng::FrameInput input;
  input.dt = 1.0 / 60;
  for (int i = 0; i < 600; ++i) engine.Step(input);
  std::vector<float> out;  // x, y and turn of each
  for (GameObject* o : pile) {
    out.push_back(o->Position().x);
    out.push_back(o->Position().y);
    out.push_back(o->Euler().z);
  }
  return out;
}

// Each run starts a new engine, so nothing carries over from the one before and only the seed can
// make a difference.
TEST_F(Bodies2D, SameSeedSamePositionsAfter600StepsBitForBit) {
  auto run = [this](uint64_t seed) {
    Stop();
    Start();
    E().CreateObject("Physics2D")->Add<eng::PhysicsWorld2D>();
    Floor();
    return Pile(E(), seed);
  };
  const std::vector<float> first = run(7);
  const std::vector<float> again = run(7);
  // The sizes must match first, because memcmp reads as many bytes from the second run as from the
  // first.
  ASSERT_EQ(first.size(), again.size());
  // Compares bytes, which is stricter than comparing floats: 0 and -0 would count as different.
  EXPECT_EQ(std::memcmp(first.data(), again.data(), first.size() * sizeof(float)), 0);
  EXPECT_NE(run(8), first);  // another seed, another pile
}

}  // namespace

namespace {

// The fourth wedge point lies inside the triangle of the others and must not affect how it rests.
// The base is at local y = 0, so the wedge's own position ends at the floor's top, also 0.
TEST_F(Bodies2D, PolygonsRestOnTheirHullAndABadOneSaysWhy) {
  Floor();
  GameObject* wedge = Object("Wedge", {0, 2});
  wedge->Add<eng::PolygonCollider2D>()->points = {{-0.5f, 0}, {0.5f, 0}, {0, 1}, {0, 0.2f}};  // one inside
  wedge->Add<RigidBody2D>();
  StepSeconds(2);
  EXPECT_NEAR(wedge->Position().y, 0, 0.02f);  // its flat base on the floor
  EXPECT_NEAR(wedge->Euler().z, 0, 0.5f);

  GameObject* line = Object("Line", {3, 2});
  auto* bad = line->Add<eng::PolygonCollider2D>();
  // Switched off while the points are set, so that they are judged when it is switched on inside
  // the try.
  bad->SetEnabled(false);
  bad->points = {{0, 0}, {1, 0}};
  try {
    bad->SetEnabled(true);
    ADD_FAILURE() << "a polygon of two points was taken";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("give 3 to 8 points"), std::string::npos) << e.what();
  }
}

}  // namespace
