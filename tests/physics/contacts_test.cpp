// Contact and trigger events: what is reported, to whom, and what removal and deactivation do.
#include <functional>

#include "physics/physics_fixture.h"

namespace {

using eng::ContactPhase;
using eng::GameObject;
using eng::RigidBody3D;
using eng::Vec3;
using test::ContactLog;

using Contacts = test::PhysicsTest;

// Collapses runs of equal phases, so Enter, Stay, Stay, Exit comes out as Enter, Stay, Exit and
// the tests need not know how many frames a contact lasted. A second Enter after an Exit is kept.
std::vector<ContactPhase> Phases(const ContactLog& log) {
  std::vector<ContactPhase> out;
  for (const auto& e : log.events)
    if (out.empty() || out.back() != e.phase) out.push_back(e.phase);
  return out;
}

// Sends a ball through a trigger box at the origin in three ways and reads both logs. Comparing
// the collapsed phases catches a wrong order, and the separate counts catch an Enter or Exit
// reported twice in a row, which the collapsing would hide.
TEST_F(Contacts, TriggerReportsEnterOnceAndExitWhenLeftWhateverMovesThrough) {
  struct Case {
    const char* mover;
    std::function<void(GameObject&)> make;
    Vec3 start, step;  // where it starts, how far code moves it each frame (none: it falls)
  };
  const Case cases[] = {
      {"kinematic body",
       [](GameObject& o) { o.Add<RigidBody3D>()->is_kinematic = true; },
       {-4, 0, 0},
       {0.2f, 0, 0}},
      {"dynamic body", [](GameObject& o) { o.Add<RigidBody3D>(); }, {0, 4, 0}, {}},
      {"static collider moved by code", [](GameObject&) {}, {-4, 0, 0}, {0.2f, 0, 0}},
  };
  for (const Case& c : cases) {
    GameObject* bath = Object("Bath", {}, "Bath");
    auto* area = bath->Add<eng::BoxCollider3D>();
    area->size = {2, 2, 2};
    area->is_trigger = true;
    GameObject* mover = Ball("Mover", c.start, 0.3f, false);
    mover->SetTag("Soap");
    c.make(*mover);
    // For the movers driven by code, 45 frames of 0.2 take x from -4 to 5. The box reaches 1 from
    // the origin and the ball's radius is 0.3, so they overlap between about -1.3 and 1.3. The
    // dynamic body has a zero step and is moved by gravity alone.
    for (int frame = 0; frame < 45; ++frame) {
      mover->SetPosition(mover->Position() + c.step);
      Step();
    }
    const ContactLog& sensed = *bath->Get<ContactLog>();
    EXPECT_EQ(Phases(sensed),
              std::vector<ContactPhase>({ContactPhase::Enter, ContactPhase::Stay, ContactPhase::Exit}))
        << c.mover;
    EXPECT_EQ(sensed.Count(ContactPhase::Enter), 1) << c.mover;
    EXPECT_EQ(sensed.Count(ContactPhase::Exit), 1) << c.mover;
    for (const auto& e : sensed.events) {
      EXPECT_TRUE(e.trigger) << c.mover;
      EXPECT_EQ(e.other_tag, "Soap") << c.mover;
    }
    const ContactLog& moved = *mover->Get<ContactLog>();
    EXPECT_EQ(moved.OtherTags(ContactPhase::Enter), std::vector<std::string>({"Bath"})) << c.mover;
    EXPECT_EQ(moved.Count(ContactPhase::Exit), 1) << c.mover;
    // The logs referenced above belong to these objects, so they are read before the removal. The
    // extra step lets the world settle before the next case puts a new box in the same place.
    E().Remove(bath);
    E().Remove(mover);
    Step();
  }
}

TEST_F(Contacts, TriggersSenseEachOtherAndKnowTheOthersTag) {
  GameObject* bubble = Ball("Bubble", {}, 1, true);
  bubble->SetTag("Bubble");
  GameObject* soap = Object("Soap", {-3, 0, 0}, "Soap");
  soap->Add<eng::BoxCollider3D>()->is_trigger = true;  // dragged by code, no body
  GameObject* drop = Ball("Drop", {3, 3, 0}, 0.1f, false);
  drop->SetTag("Water");
  drop->Add<RigidBody3D>();
  // A first step with everything apart, so that the soap's move afterwards counts as an entry.
  Step();
  soap->SetPosition({0, 0, -1});  // beside the drop's path
  Step();
  // The soap has entered one step earlier, which fixes the order Soap, Water expected in the
  // bubble's log.
  drop->SetPosition({0, 3, 0});
  StepSeconds(1);

  EXPECT_EQ(bubble->Get<ContactLog>()->OtherTags(ContactPhase::Enter),
            std::vector<std::string>({"Soap", "Water"}));
  EXPECT_EQ(soap->Get<ContactLog>()->OtherTags(ContactPhase::Enter), std::vector<std::string>({"Bubble"}));
  EXPECT_EQ(drop->Get<ContactLog>()->OtherTags(ContactPhase::Enter), std::vector<std::string>({"Bubble"}));
  EXPECT_LT(drop->Position().y, -1.0f);  // a trigger holds nothing up
}

// Removes the drop from a handler while contacts are being reported, once from its own component
// and once from the floor's. The drop must be gone, its later component must stay silent, and the
// floor must still hear an Exit.
TEST_F(Contacts, ObjectRemovedInsideAContactCallbackIsSafe) {
  // Forwards each phase to a closure that has no default. It must be set before the first contact,
  // as calling an empty std::function throws.
  struct Call : eng::Component {
    std::function<void()> on_contact;
    void OnContact(const eng::ContactEvent&) override { on_contact(); }
  };
  struct Case {
    const char* who;
    bool drop_removes_itself;
  };
  for (const Case c : {Case{"the drop itself", true}, Case{"the floor", false}}) {
    GameObject* floor = Floor();
    GameObject* drop = E().CreateObject("Drop");
    drop->SetTag("Water");
    drop->SetPosition({0, 1, 0});
    drop->Add<eng::SphereCollider3D>();
    drop->Add<RigidBody3D>();
    // The handler and the loop below hold this reference instead of the raw pointer, because it
    // turns empty once the drop is gone.
    eng::ObjectRef drop_ref(drop);
    (c.drop_removes_itself ? drop : floor)->Add<Call>()->on_contact = [this, drop_ref] {
      if (GameObject* d = drop_ref.get()) E().Remove(d);
    };
    int heard_after_removal = 0;
    drop->Add<Call>()->on_contact = [&] { ++heard_after_removal; };  // after the remover: hears nothing

    // The cap of 60 frames makes a drop that is never removed end in the assertion below instead
    // of an endless loop.
    for (int frame = 0; frame < 60 && drop_ref; ++frame) Step();
    ASSERT_FALSE(drop_ref) << c.who;
    EXPECT_EQ(heard_after_removal, 0) << c.who;
    Step();
    const ContactLog& heard = *floor->Get<ContactLog>();
    EXPECT_EQ(Phases(heard), std::vector<ContactPhase>({ContactPhase::Enter, ContactPhase::Exit})) << c.who;
    EXPECT_FALSE(heard.events.back().other) << c.who;  // gone, but still named by its tag
    EXPECT_EQ(heard.events.back().other_tag, "Water") << c.who;
    E().Remove(floor);
    Step();
  }
}

// The floor and its log are shared by both cases, so the checks look at the newest event or at
// growth in size, not at totals.
TEST_F(Contacts, ObjectTurnedOffLeavesTheWorldAndItsPartnerHearsTheExit) {
  struct Case {
    const char* how;
    std::function<void(GameObject&, bool on)> turn;
  };
  const Case cases[] = {
      {"object deactivated", [](GameObject& o, bool on) { o.SetActive(on); }},
      {"collider disabled", [](GameObject& o, bool on) { o.Get<eng::BoxCollider3D>()->SetEnabled(on); }},
  };
  GameObject* floor = Floor();
  const ContactLog& heard = *floor->Get<ContactLog>();
  for (const Case& c : cases) {
    GameObject* box = Crate("Box", {0, 0.5f, 0}, "Player");
    Step(5);
    c.turn(*box, false);
    Step();
    ASSERT_EQ(heard.events.back().phase, ContactPhase::Exit) << c.how;
    EXPECT_EQ(heard.events.back().other.get(), box) << c.how;
    // The last event would still be an Exit if a second one arrived, so the size is compared as
    // well.
    size_t before = heard.events.size();
    Step(5);
    EXPECT_EQ(heard.events.size(), before) << c.how;  // nothing touches any more
    c.turn(*box, true);
    Step();
    EXPECT_EQ(heard.events.back().phase, ContactPhase::Enter) << c.how;
    E().Remove(box);
    Step();
  }
}

// Here the static side is removed and the resting body is the one that must hear the Exit, in the
// very next step.
TEST_F(Contacts, RemovedObjectLeavesBeforeTheNextStep) {
  GameObject* floor = Floor();
  GameObject* box = Crate("Box", {0, 0.5f, 0});
  Step(10);
  E().Remove(floor);
  Step();
  const ContactLog& heard = *box->Get<ContactLog>();
  EXPECT_EQ(heard.events.back().phase, ContactPhase::Exit);
  EXPECT_EQ(heard.events.back().other_tag, "Floor");
  Step(10);
  EXPECT_LT(box->Position().y, 0);  // nothing holds it up any more
}

TEST_F(Contacts, GrowingTriggerScalesWithItsObjectAndEntersOnce) {
  GameObject* bubble = Ball("Bubble", {}, 0.5f, true);
  bubble->SetLocalScale(0.1f);
  GameObject* wall = Object("Wall", {1.2f, 0, 0}, "Wall");
  wall->Add<eng::BoxCollider3D>();  // its near face at x = 0.7
  Step();
  EXPECT_TRUE(bubble->Get<ContactLog>()->events.empty());
  for (int frame = 1; frame <= 20; ++frame) {
    bubble->SetLocalScale(0.1f * frame);  // radius up to 1
    Step();
  }
  // A reference to the live log, so the count after the shrink below sees the new Exit too.
  const ContactLog& heard = *bubble->Get<ContactLog>();
  EXPECT_EQ(heard.Count(ContactPhase::Enter), 1);
  EXPECT_EQ(heard.Count(ContactPhase::Exit), 0);
  bubble->SetLocalScale(0.1f);
  Step();
  EXPECT_EQ(heard.Count(ContactPhase::Exit), 1);
}

}  // namespace
