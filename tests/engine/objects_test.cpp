// Objects, handles, finding and messages by name.
#include "engine/ui/button.h"
#include "support/engine_fixture.h"

namespace {

// A component that can be called by name. Messages() pairs each name with a member function, and
// the parameter type of that function decides how the sent text is passed on, as the int of
// SetLevel shows.
struct Listener : eng::Component {
  std::string got;
  int level = 0;
  void Answer(const std::string& s) { got = s; }
  void SetLevel(int l) { level = l; }
  std::span<const eng::MessageEntry> Messages() const override {
    // Static because the returned span does not own its entries; a local array would be gone by
    // the time the caller reads it.
    static const eng::MessageEntry table[] = {eng::Message("Answer", &Listener::Answer),
                                              eng::Message("SetLevel", &Listener::SetLevel)};
    return table;
  }
};

class Objects : public test::EngineTest {};

TEST_F(Objects, TransformsComposeThroughTheHierarchy) {
  eng::GameObject* parent = E().CreateObject("parent");
  eng::GameObject* child = E().CreateObject("child", parent);
  parent->SetLocalPosition({1, 2, 0});
  parent->SetLocalEuler({0, 0, 90});
  parent->SetLocalScale(2);
  child->SetLocalPosition({1, 0, 0});
  // Scale applies first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), turns to
  // (0, 2, 0) and ends at (1, 4, 0).
  eng::Vec3 p = child->Position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 4, 1e-5);
  // With no parent left, the local values have to take over the scale of 2 and the turn of 90
  // degrees that came from it.
  child->SetParent(nullptr, true);  // keeps where it is
  EXPECT_NEAR(child->Position().y, 4, 1e-5);
  EXPECT_NEAR(child->LocalScale().x, 2, 1e-5);
  EXPECT_NEAR(child->LocalEuler().z, 90, 1e-3);
}

TEST_F(Objects, HandlesOfRemovedObjectsNoLongerResolve) {
  eng::GameObject* o = E().CreateObject("temp");
  auto* l = o->Add<Listener>();
  eng::ObjectRef ref = o;
  eng::Ref<Listener> lref = l;
  E().Remove(o);
  // Gone for the game at once, although destroyed only at the end of the frame.
  EXPECT_FALSE(ref);
  EXPECT_FALSE(lref);
  EXPECT_EQ(E().Find("temp"), nullptr);
  // Access through a dead handle throws instead of reaching the removed component.
  EXPECT_THROW(lref->Answer("x"), std::logic_error);
  // The slot becomes free only when the frame ends, so the reuse checked below needs this step.
  Step();
  // The slot is reused by a new object; the old handle still does not resolve.
  eng::GameObject* fresh = E().CreateObject("fresh");
  // Both ids share an index, so the index alone cannot tell the old object from the new one.
  EXPECT_EQ(fresh->Id().index, ref.id().index);
  EXPECT_FALSE(ref);
}

TEST_F(Objects, FindSkipsInactiveObjects) {
  eng::GameObject* a = E().CreateObject("Panel");
  eng::GameObject* inner = E().CreateObject("Label", a);
  a->SetActive(false);
  // The label itself was never switched off; an inactive parent is enough to hide it.
  EXPECT_EQ(E().Find("Label"), nullptr);
  EXPECT_EQ(E().FindIncludingInactive("Label"), inner);
  a->SetActive(true);
  EXPECT_EQ(E().Find("Label"), inner);
}

TEST_F(Objects, MessagesByNameReachTheComponentsThatDeclareThem) {
  auto* l = E().CreateObject("Ads")->Add<Listener>();
  EXPECT_TRUE(E().SendMessage("Ads", "Answer", std::string("FoodWV")));
  EXPECT_EQ(l->got, "FoodWV");
  EXPECT_TRUE(E().SendMessage("Ads", "SetLevel", std::string("7")));  // text converted
  EXPECT_EQ(l->level, 7);
  // Two different misses give false: here the object exists but no component declares the name,
  // while in the next line there is no such object, which is also logged.
  EXPECT_FALSE(E().SendMessage("Ads", "Unknown"));
  EXPECT_FALSE(E().SendMessage("Nobody", "Answer"));
  EXPECT_TRUE(log.Contains("no active object named Nobody"));
}

TEST_F(Objects, TemplatesBuildATreeThatIsAliveWhenSpawnReturns) {
  eng::Template card{"Card", [](eng::GameObject& root) {
                       // The builder gets the engine from the root it is given, so the same
                       // template can be spawned repeatedly, with or without a parent.
                       root.GetEngine().CreateObject("Button", &root)->Add<eng::Button>();
                       root.GetEngine().CreateObject("Image", &root);
                     }};
  eng::GameObject* parent = E().CreateObject("Case");
  eng::GameObject* c = E().Spawn(card, parent);
  EXPECT_EQ(c->Parent(), parent);
  EXPECT_EQ(c->ChildCount(), 2);
  EXPECT_NE(c->Child(0)->Get<eng::Button>(), nullptr);
  eng::GameObject* placed = E().Spawn(card, {5, 0, 0}, eng::Quat::Euler({0, 0, 30}));
  EXPECT_NEAR(placed->Position().x, 5, 1e-5);
  // The card has two children, so index 5 throws rather than returning null.
  EXPECT_THROW(c->Child(5), std::out_of_range);
}

}  // namespace
