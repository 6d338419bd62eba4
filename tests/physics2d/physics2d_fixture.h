// A running engine with a 2D physics world, and the few objects the 2D physics tests build on.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/contact_event.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/distance_joint_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "support/engine_fixture.h"

namespace test {

// Writes down every contact event its object receives, as "Enter Floor" (a trigger's as "Enter* Zone").
struct ContactLog2D : eng::Component {
  std::vector<std::string> heard;
  std::vector<eng::ContactEvent> events;
  void OnContact(const eng::ContactEvent& e) override;
  // The events without the repeated Stays.
  std::vector<std::string> Story() const;
};

class Physics2DTest : public EngineTest {
 protected:
  void SetUp() override;

  eng::GameObject* Object(const std::string& name, eng::Vec2 position, const std::string& tag = "Untagged");
  // A static 20 x 1 box tagged "Floor" whose top is at y = 0.
  eng::GameObject* Floor();
  // A dynamic ball of radius 0.5 tagged "Ball".
  eng::GameObject* Ball(const std::string& name, eng::Vec2 position);
  // A 2 x 2 trigger tagged "Zone", with no body.
  eng::GameObject* Zone(const std::string& name, eng::Vec2 position);

  eng::PhysicsWorld2D* world = nullptr;
};

}  // namespace test
