/*
 * Builds the scene pieces for the 3D physics tests and reads back what they heard. SetUp starts
 * the engine and gives it a physics world, and the builders for floor, crate and ball go through
 * Object, which attaches a ContactLog. The log fills while the engine steps, and a test then
 * queries it by phase.
 */
#include "physics/physics_fixture.h"

namespace test {

int ContactLog::Count(eng::ContactPhase phase) const {
  int n = 0;
  for (const auto& e : events) n += e.phase == phase;
  return n;
}

// Tags come in the order the events arrived, with duplicates kept, so a test can check order and
// repeats at once.
std::vector<std::string> ContactLog::OtherTags(eng::ContactPhase phase) const {
  std::vector<std::string> tags;
  for (const auto& e : events)
    if (e.phase == phase) tags.push_back(e.other_tag);
  return tags;
}

void PhysicsTest::SetUp() {
  EngineTest::SetUp();
  world = E().CreateObject("Physics")->Add<eng::PhysicsWorld3D>();
}

eng::GameObject* PhysicsTest::Object(const std::string& name, eng::Vec3 position, const std::string& tag) {
  eng::GameObject* o = E().CreateObject(name);
  o->SetPosition(position);
  o->SetTag(tag);
  o->Add<ContactLog>();
  return o;
}

eng::GameObject* PhysicsTest::Floor() {
  eng::GameObject* o = Object("Floor", {0, -0.5f, 0}, "Floor");
  o->Add<eng::BoxCollider3D>()->size = {20, 1, 20};
  return o;
}

eng::GameObject* PhysicsTest::Crate(const std::string& name, eng::Vec3 position, const std::string& tag) {
  eng::GameObject* o = Object(name, position, tag);
  o->Add<eng::BoxCollider3D>();
  o->Add<eng::RigidBody3D>();
  return o;
}

eng::GameObject* PhysicsTest::Ball(const std::string& name, eng::Vec3 position, float radius, bool trigger) {
  eng::GameObject* o = Object(name, position);
  auto* sphere = o->Add<eng::SphereCollider3D>();
  sphere->radius = radius;
  sphere->is_trigger = trigger;
  return o;
}

}  // namespace test
