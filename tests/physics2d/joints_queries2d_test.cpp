// Distance joints that connect and let go, and the point, overlap and ray queries of the 2D world.
#include "physics2d/physics2d_fixture.h"

namespace {

using eng::Collider2D;
using eng::DistanceJoint2D;
using eng::GameObject;
using eng::RigidBody2D;
using eng::Vec2;

using Joints2D = test::Physics2DTest;
using Queries2D = test::Physics2DTest;

TEST_F(Joints2D, ConnectsHoldsLetsGoAndConnectsAgain) {
  GameObject* hook = Object("Hook", {0, 5});
  hook->Add<RigidBody2D>()->body_type = eng::BodyType2D::Static;
  GameObject* ball = Ball("Ball", {3, 5});
  auto* joint = ball->Add<DistanceJoint2D>();
  joint->Connect(hook->Get<RigidBody2D>(), {});
  ASSERT_TRUE(joint->IsConnected());
  EXPECT_NEAR(joint->CurrentDistance(), 3, 1e-4f);  // the distance it had when it connected

  StepSeconds(2);  // swings on the hook
  EXPECT_NEAR(joint->CurrentDistance(), 3, 0.02f);
  EXPECT_LT(ball->Position().y, 5);

  joint->SetEnabled(false);  // lets go
  EXPECT_FALSE(joint->IsConnected());
  StepSeconds(1);
  EXPECT_GT(Distance(ball->Position(), hook->Position()), 5);

  joint->distance = 1;
  joint->max_distance_only = true;  // a rope: pulled in to 1, may come closer
  joint->Connect(hook->Get<RigidBody2D>(), {});
  StepSeconds(0.5);
  EXPECT_LE(joint->CurrentDistance(), 1.02f);

  E().Remove(hook);  // the other end is gone: nothing to hold to
  Step();
  EXPECT_FALSE(joint->IsConnected());
  const float speed = ball->Get<RigidBody2D>()->Velocity().y;
  StepSeconds(1);
  EXPECT_NEAR(ball->Get<RigidBody2D>()->Velocity().y, speed - 9.81f, 0.05f);  // falls freely
}

TEST_F(Joints2D, WithoutAConnectedBodyHoldsToAPointOfTheWorld) {
  GameObject* ball = Ball("Ball", {0, 2});
  auto* joint = ball->Add<DistanceJoint2D>();
  joint->connected_anchor = {0, 4};
  StepSeconds(1);
  EXPECT_TRUE(joint->IsConnected());
  EXPECT_NEAR(ball->Position().y, 2, 0.02f);  // hangs 2 below the point
}

TEST_F(Queries2D, FindWhatIsThereNowTriggersOnRequest) {
  GameObject* floor = Floor();
  Zone("Zone", {4, 1});
  GameObject* ball = Ball("Ball", {0, 3});
  ball->SetPosition({-4, 1, 0});  // moved by code since the last step: queries see it there
  auto objects = [](const std::vector<Collider2D*>& found) {
    std::vector<std::string> names;
    for (Collider2D* c : found) names.push_back(c->ContactObject().Name());
    return names;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(objects(world->OverlapPoint({-4, 1})), Names({"Ball"}));
  EXPECT_EQ(objects(world->OverlapPoint({4, 1})), Names({"Zone"}));
  EXPECT_EQ(objects(world->OverlapPoint({4, 1}, false)), Names({}));
  EXPECT_EQ(objects(world->OverlapPoint({0, 3})), Names({}));
  EXPECT_EQ(objects(world->OverlapCircle({0, 1}, 4.2f)), Names({"Floor", "Zone", "Ball"}));
  EXPECT_EQ(objects(world->OverlapBox({0, 1}, {7, 1}, 0, false)), Names({"Ball"}));
  EXPECT_EQ(objects(world->OverlapBox({0, 1}, {7, 1}, 90, false)), Names({"Floor"}));

  auto hit = world->Raycast({-8, 1}, {2, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object.get(), ball);
  EXPECT_NEAR(hit->distance, 3.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.x, -1, 1e-3f);
  hit = world->Raycast({8, 1}, {-1, 0}, 20, false);  // through the trigger to the ball
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object.get(), ball);
  EXPECT_NEAR(hit->point.x, -3.5f, 1e-3f);
  EXPECT_FALSE(world->Raycast({0, 5}, {0, 1}, 20));
  EXPECT_EQ(world->Raycast({0, 5}, {0, -1}, 20)->object.get(), floor);
}

}  // namespace
