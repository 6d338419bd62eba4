// A running engine with a 3D physics world, and the few objects the physics tests build on.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider_3d.h"
#include "engine/physics/contact_event.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/physics/rigid_body_3d.h"
#include "support/engine_fixture.h"

namespace test {

// Writes down every contact event its object receives.
struct ContactLog : eng::Component {
  std::vector<eng::ContactEvent> events;
  void OnContact(const eng::ContactEvent& e) override { events.push_back(e); }
  int Count(eng::ContactPhase phase) const;
  std::vector<std::string> OtherTags(eng::ContactPhase phase) const;
};

class PhysicsTest : public EngineTest {
 protected:
  void SetUp() override;

  eng::GameObject* Object(const std::string& name, eng::Vec3 position, const std::string& tag = "Untagged");
  // A static 20 x 1 x 20 slab tagged "Floor" whose top is at y = 0.
  eng::GameObject* Floor();
  // A dynamic 1 m cube.
  eng::GameObject* Crate(const std::string& name, eng::Vec3 position, const std::string& tag = "Untagged");
  eng::GameObject* Ball(const std::string& name, eng::Vec3 position, float radius, bool trigger);

  eng::PhysicsWorld3D* world = nullptr;
};

}  // namespace test
