// Contacts and trigger events of the 2D world: what is reported, to whom, and what handlers that
// remove or spawn, removals queued before the step and switched-off colliders do to them.
#include <functional>
#include <map>

#include "physics2d/physics2d_fixture.h"

namespace {

using eng::ContactEvent;
using eng::GameObject;
using eng::Vec2;
using test::ContactLog2D;
using Story = std::vector<std::string>;

// Runs code from a test in a component's hooks.
struct Hooks : eng::Component {
  // Both hooks default to doing nothing, since a scene often sets just one and calling an empty
  // std::function would throw.
  std::function<void(const ContactEvent&)> on_contact = [](const ContactEvent&) {};
  std::function<void()> on_frame = [] {};
  void OnContact(const ContactEvent& e) override { on_contact(e); }
  void OnFrame() override { on_frame(); }
};

class Contacts2D : public test::Physics2DTest {
 protected:
  // Replaces the engine and points world at the new one's physics world. Objects from before the
  // call must not be used afterwards.
  void Fresh() {
    Stop();
    Start();
    world = E().CreateObject("Physics2D")->Add<eng::PhysicsWorld2D>();
  }
};

// Each case builds a scene, runs it for some seconds and compares what the named objects heard.
// Stories leave out Stay, and an asterisk marks a trigger event, as in "Enter* Ball".
TEST_F(Contacts2D, WhatEachObjectHears) {
  struct Case {
    const char* what;
    // Builds the scene; returns the objects whose story is checked, by name.
    std::function<std::map<std::string, GameObject*>()> build;
    double seconds;
    // Names only objects that still exist at the end. A ball removed during the run may be in the
    // scene's map but has no story here.
    std::map<std::string, Story> stories;
    std::function<void(const std::map<std::string, GameObject*>&)> check = [](auto&) {};
  };
  const Case cases[] = {
      {"a ball lands on the floor and rests there",
       [&] {
         return std::map<std::string, GameObject*>{{"Floor", Floor()}, {"Ball", Ball("Ball", {0, 2})}};
       },
       2,
       {{"Floor", {"Enter Ball"}}, {"Ball", {"Enter Floor"}}},
       [](auto& o) {
         EXPECT_NEAR(o.at("Ball")->Position().y, 0.5f, 0.02f);
         const ContactEvent& last = o.at("Ball")->template Get<ContactLog2D>()->events.back();
         EXPECT_NEAR(last.normal.y, 1, 1e-3f);  // from the floor toward the ball
         EXPECT_NEAR(last.point.y, 0, 0.02f);
       }},
      {"a ball falls through a trigger, which holds nothing up",
       [&] {
         return std::map<std::string, GameObject*>{{"Zone", Zone("Zone", {0, 0})},
                                                   {"Ball", Ball("Ball", {0, 3})}};
       },
       2,
       {{"Zone", {"Enter* Ball", "Exit* Ball"}}, {"Ball", {"Enter* Zone", "Exit* Zone"}}},
       [](auto& o) { EXPECT_LT(o.at("Ball")->Position().y, -3); }},
      {"a trigger without a body senses a static collider moved into it by code",
       [&] {
         GameObject* wall = Object("Wall", {-5, 0}, "Wall");
         wall->Add<eng::BoxCollider2D>();
         // Sets the same place every frame; only the first move, from x = -5, brings the wall into
         // the zone.
         wall->Add<Hooks>()->on_frame = [wall] { wall->SetPosition({0, 0, 0}); };
         return std::map<std::string, GameObject*>{{"Zone", Zone("Zone", {0, 0})}, {"Wall", wall}};
       },
       0.5,
       {{"Zone", {"Enter* Wall"}}, {"Wall", {"Enter* Zone"}}}},
      {"a trigger's handler removes the ball: it reaches no floor, the trigger hears it leave",
       [&] {
         GameObject* zone = Zone("Zone", {0, 2});
         // The handler also runs for the Exit that follows the removal, when the other object may
         // be gone, hence the test for null.
         zone->Add<Hooks>()->on_contact = [this](const ContactEvent& e) {
           if (GameObject* other = e.other.get()) E().Remove(other);
         };
         return std::map<std::string, GameObject*>{
             {"Floor", Floor()}, {"Zone", zone}, {"Ball", Ball("Ball", {0, 4})}};
       },
       3,
       {{"Floor", {}}, {"Zone", {"Enter* Ball", "Exit* Ball"}}}},
      {"a handler spawns a ball that lands in turn",
       [&] {
         GameObject* floor = Floor();
         // The flag lives in the closure and lets only the first Enter spawn. Without it the
         // spawned ball's own landing would spawn another.
         floor->Add<Hooks>()->on_contact = [this, spawned = false](const ContactEvent& e) mutable {
           if (e.phase != eng::ContactPhase::Enter || spawned) return;
           spawned = true;
           // Ball() tags its object "Ball", so a new tag is needed to tell the two apart in the
           // floor's story.
           Ball("Spawned", {3, 2})->SetTag("Spawned");
         };
         return std::map<std::string, GameObject*>{{"Floor", floor}, {"Ball", Ball("Ball", {0, 1})}};
       },
       3,
       {{"Floor", {"Enter Ball", "Enter Spawned"}}}},
      {"a ball removed by code in the frame it would land takes no part in that frame's sub-steps",
       [&] {
         E().SetTimeScale(4);  // 8 sub-steps a frame
         GameObject* ball = Ball("Ball", {0, 1.2f});
         // The ball's centre is at about 0.5 when it touches the floor. Removing it below 1.0
         // catches it shortly before, and none of the sub-steps that follow may carry it down to a
         // contact.
         ball->Add<Hooks>()->on_frame = [this, ball] {
           if (ball->Position().y < 1.0f) E().Remove(ball);
         };
         return std::map<std::string, GameObject*>{{"Floor", Floor()}};
       },
       1,
       {{"Floor", {}}}},
      {"a collider removed by itself lets its body fall through, reporting nothing",
       [&] {
         GameObject* ball = Ball("Ball", {0, 0.6f});
         // The flag stops later frames from looking up a collider that is no longer there.
         ball->Add<Hooks>()->on_frame = [ball, done = false]() mutable {
           if (!done) ball->Get<eng::CircleCollider2D>()->RemoveSelf();
           done = true;
         };
         return std::map<std::string, GameObject*>{{"Floor", Floor()}, {"Ball", ball}};
       },
       1,
       {{"Floor", {}}, {"Ball", {}}},
       [](auto& o) { EXPECT_LT(o.at("Ball")->Position().y, -1); }},
      {"a collider switched off and on: its partner hears it leave and come back",
       [&] {
         GameObject* ball = Ball("Ball", {0, 0.5f});
         ball->Add<Hooks>()->on_frame = [ball, frame = 0]() mutable {
           ++frame;
           // Passes false on frame 5 and true on frame 10.
           if (frame == 5 || frame == 10) ball->Get<eng::CircleCollider2D>()->SetEnabled(frame == 10);
           // Without its collider the ball would sink through the floor; with gravity off it is
           // still touching when the collider returns.
           if (frame == 5) ball->Get<eng::RigidBody2D>()->gravity_scale = 0;  // stays put
         };
         return std::map<std::string, GameObject*>{{"Floor", Floor()}, {"Ball", ball}};
       },
       1,
       {{"Floor", {"Enter Ball", "Exit Ball", "Enter Ball"}},
        {"Ball", {"Enter Floor", "Exit Floor", "Enter Floor"}}}},
  };
  for (const Case& c : cases) {
    // Must come before build, whose closures create their objects in whichever engine is current.
    Fresh();
    const std::map<std::string, GameObject*> objects = c.build();
    StepSeconds(c.seconds);
    for (const auto& [name, story] : c.stories) {
      const eng::ObjectRef ref(objects.at(name));
      ASSERT_TRUE(ref) << c.what << ": " << name;
      EXPECT_EQ(ref->Get<ContactLog2D>()->Story(), story) << c.what << ": " << name;
    }
    // Runs before the next case's Fresh, while the objects are still there to look at.
    c.check(objects);
  }
}

// The ball has 0.05 to fall, so contact begins partway through the first frame. Three frames must
// give three entries, one per frame and not one per sub-step. It reads the raw list because
// Story() would drop the Stay entries.
TEST_F(Contacts2D, SeveralSubStepsOfOneFrameReportOneEnter) {
  E().SetTimeScale(4);  // 8 sub-steps a frame: the ball reaches the floor within one frame
  GameObject* floor = Floor();
  Ball("Ball", {0, 0.55f});
  Step(3);
  EXPECT_EQ(floor->Get<ContactLog2D>()->heard, Story({"Enter Ball", "Stay Ball", "Stay Ball"}));
}

}  // namespace
