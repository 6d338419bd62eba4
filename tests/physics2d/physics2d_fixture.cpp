/*
 * Builds the scene pieces for the 2D physics tests and turns the contacts they hear into short
 * texts. SetUp adds a 2D world to the started engine, and the builders go through Object, which
 * attaches a ContactLog2D and sets the tag that appears in other objects' logs. The log keeps both
 * the texts and the full events, in order of arrival.
 */
#include "physics2d/physics2d_fixture.h"

namespace test {

void ContactLog2D::OnContact(const eng::ContactEvent& e) {
  static const char* const kPhase[] = {"Enter", "Stay", "Exit"};
  // The phase value indexes the table, so the names must stay in the order of the enum.
  heard.push_back(std::string(kPhase[static_cast<int>(e.phase)]) + (e.trigger ? "* " : " ") + e.other_tag);
  events.push_back(e);
}

std::vector<std::string> ContactLog2D::Story() const {
  std::vector<std::string> story;
  for (const std::string& h : heard)
    if (h.rfind("Stay", 0) != 0) story.push_back(h);
  return story;
}

void Physics2DTest::SetUp() {
  EngineTest::SetUp();
  world = E().CreateObject("Physics2D")->Add<eng::PhysicsWorld2D>();
}

eng::GameObject* Physics2DTest::Object(const std::string& name, eng::Vec2 position, const std::string& tag) {
  eng::GameObject* o = E().CreateObject(name);
  o->SetPosition(eng::Vec3(position));
  o->SetTag(tag);
  o->Add<ContactLog2D>();
  return o;
}

eng::GameObject* Physics2DTest::Floor() {
  eng::GameObject* o = Object("Floor", {0, -0.5f}, "Floor");
  o->Add<eng::BoxCollider2D>()->size = {20, 1};
  return o;
}

eng::GameObject* Physics2DTest::Ball(const std::string& name, eng::Vec2 position) {
  eng::GameObject* o = Object(name, position, "Ball");
  o->Add<eng::CircleCollider2D>();
  o->Add<eng::RigidBody2D>();
  return o;
}

eng::GameObject* Physics2DTest::Zone(const std::string& name, eng::Vec2 position) {
  eng::GameObject* o = Object(name, position, "Zone");
  auto* box = o->Add<eng::BoxCollider2D>();
  box->size = {2, 2};
  box->is_trigger = true;
  return o;
}

}  // namespace test
