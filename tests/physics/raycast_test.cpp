// Ray casts: straight ones and those through a screen point of a camera.
#include "engine/render/camera.h"
#include "physics/physics_fixture.h"

namespace {

using eng::GameObject;
using eng::Vec3;

using Rays = test::PhysicsTest;

TEST_F(Rays, RayStopsAtTheFirstColliderWithItsPointNormalAndDistance) {
  Floor();
  GameObject* crate = Crate("Crate", {0, 0.5f, 0});
  crate->Get<eng::RigidBody3D>()->is_kinematic = true;
  auto hit = world->Raycast({0, 10, 0}, {0, -2, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object.get(), crate);
  EXPECT_NEAR(hit->point.y, 1, 1e-4f);
  EXPECT_NEAR(hit->normal.y, 1, 1e-4f);
  EXPECT_NEAR(hit->distance, 9, 1e-3f);

  crate->SetPosition({5, 0.5f, 0});  // moved by code this frame: the ray sees it there already
  hit = world->Raycast({0, 10, 0}, {0, -1, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->Name(), "Floor");
  EXPECT_FALSE(world->Raycast({0, 10, 0}, {0, -1, 0}, 5));     // too short
  EXPECT_FALSE(world->Raycast({0, 10, 0}, {0, 0, 0}, 100));    // no direction
  EXPECT_FALSE(world->Raycast({0, -10, 0}, {0, -1, 0}, 100));  // nothing below
}

TEST_F(Rays, TouchOnTheScreenHitsTheObjectUnderIt) {
  GameObject* eye = E().CreateObject("Camera");
  eye->SetPosition({0, 0, -10});
  auto* camera = eye->Add<eng::Camera>();
  std::vector<GameObject*> bubbles;
  for (float x : {-2.0f, 0.0f, 2.0f}) {
    bubbles.push_back(Ball("Bubble" + std::to_string(bubbles.size()), {x, 1, 0}, 0.5f, true));
  }
  GameObject* glass = Object("Glass", {0, 0, -5});
  auto* pane = glass->Add<eng::BoxCollider3D>();
  pane->size = {20, 0.2f, 0.1f};  // a trigger strip in front, across y = 0
  pane->is_trigger = true;
  Step();  // the view's size comes from the first drawn frame

  for (GameObject* bubble : bubbles) {
    Vec3 screen = camera->WorldToScreen(bubble->Position());
    auto hit = world->RaycastFromScreen(*camera, screen.xy());
    ASSERT_TRUE(hit) << bubble->Name();
    EXPECT_EQ(hit->object.get(), bubble);
    EXPECT_NEAR(hit->point.z, -0.5f, 0.05f);  // the bubble's near side
  }
  EXPECT_FALSE(world->RaycastFromScreen(*camera, {5, 5}));  // the top-left corner: nothing there

  Vec3 below = camera->WorldToScreen({0, 0, 0});
  EXPECT_EQ(world->RaycastFromScreen(*camera, below.xy())->object.get(), glass);
  EXPECT_FALSE(world->RaycastFromScreen(*camera, below.xy(), false));  // triggers ignored: nothing behind
}

}  // namespace
