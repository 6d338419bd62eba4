// Ports: a lower layer's call reaches the one component that registered for it, as `instance` does,
// and nothing once that component is gone or a new engine has started.
#include <vector>

#include "services/house_ports.h"
#include "services/instance.h"
#include "support/engine_fixture.h"

namespace {

struct Steps : eng::Component, TutorialPort {
  std::vector<int> got;
  void GoToStep(int i) override { got.push_back(i); }
  void OnCreate() override { game::Register(TutorialPort::slot, this); }
};

struct Plain : eng::Component {};

class Ports : public test::EngineTest {
 protected:
  Steps* Make(const char* name) {
    Steps* s = E().CreateObject(name)->Add<Steps>();
    Step();
    return s;
  }
};

TEST_F(Ports, TheFirstLiveComponentHoldsTheSlotUntilItIsGone) {
  TutorialPort::GoTo(1);  // nobody registered: nothing happens
  Steps* first = Make("First");
  Steps* second = Make("Second");
  TutorialPort::GoTo(2);
  EXPECT_EQ(first->got, std::vector<int>{2});
  EXPECT_TRUE(second->got.empty());

  E().Remove(&first->Object());
  EXPECT_FALSE(TutorialPort::slot);
  TutorialPort::GoTo(3);  // the removed one is not called
  EXPECT_TRUE(second->got.empty());

  Steps* third = Make("Third");
  TutorialPort::GoTo(4);
  EXPECT_EQ(third->got, std::vector<int>{4});
  EXPECT_TRUE(second->got.empty());  // a refused component does not take over by itself
}

TEST_F(Ports, ANewEngineStartsWithEmptySlots) {
  Make("Steps");
  ASSERT_TRUE(TutorialPort::slot);
  Stop();
  Start();
  // A component that does not register, where the old handle pointed (ids start again per engine).
  E().CreateObject("Steps")->Add<Plain>();
  Step();
  EXPECT_FALSE(TutorialPort::slot);
  EXPECT_FALSE(RoomPort::slot);
}

}  // namespace
