// The typed signal: who is called, in which order, across removals and connections during an emit, a
// component owner that is gone, and the reset.
#include <functional>
#include <string>
#include <vector>

#include "services/signal.h"
#include "support/engine_fixture.h"

namespace {

struct Owner : eng::Component {};

class SignalTest : public test::EngineTest {
 public:  // the cases of the table wire the signal from outside
  using EngineTest::E;
  game::Signal<int> signal;
  std::string log;
  int a = 0, b = 0, c = 0, d = 0;  // owners that are not components: their addresses

  // A listener that writes its name and the value it got.
  game::Signal<int>::Listener Say(const std::string& name) {
    return [this, name](int v) { log.append(name).append(std::to_string(v)).append(" "); };
  }
  // Emits 1 then 2 and returns what each emit called.
  std::vector<std::string> TwoEmits() {
    std::vector<std::string> out;
    for (int v : {1, 2}) {
      log.clear();
      signal.Emit(v);
      out.push_back(log);
    }
    return out;
  }
};

TEST_F(SignalTest, ListenersAreCalledInOrderAcrossRemovalsConnectionsDeadOwnersAndTheReset) {
  struct Case {
    const char* name;
    std::function<void(SignalTest&)> wire;
    std::vector<std::string> heard;  // by the first and the second emit
  };
  const Case cases[] = {
      {"in the order of connection",
       [](SignalTest& t) {
         t.signal.Connect(&t.a, t.Say("a"));
         t.signal.Connect(&t.b, t.Say("b"));
         t.signal.Connect(&t.c, t.Say("c"));
       },
       {"a1 b1 c1 ", "a2 b2 c2 "}},
      {"connecting an owner again replaces its listener",
       [](SignalTest& t) {
         t.signal.Connect(&t.a, t.Say("a"));
         t.signal.Connect(&t.b, t.Say("b"));
         t.signal.Connect(&t.a, t.Say("A"));
       },
       {"b1 A1 ", "b2 A2 "}},
      {"a listener removed during an emit is not called by it",
       [](SignalTest& t) {
         t.signal.Connect(&t.a, [&t](int v) {
           t.Say("a")(v);
           t.signal.Disconnect(&t.b);
         });
         t.signal.Connect(&t.b, t.Say("b"));
         t.signal.Connect(&t.c, t.Say("c"));
       },
       {"a1 c1 ", "a2 c2 "}},
      {"a listener that removes itself is done",
       [](SignalTest& t) {
         t.signal.Connect(&t.a, [&t](int v) {
           t.Say("a")(v);
           t.signal.Disconnect(&t.a);
         });
         t.signal.Connect(&t.b, t.Say("b"));
       },
       {"a1 b1 ", "b2 "}},
      {"a listener connected during an emit is first called by the next",
       [](SignalTest& t) {
         t.signal.Connect(&t.a, [&t, connected = false](int v) mutable {
           t.Say("a")(v);
           if (!connected) t.signal.Connect(&t.d, t.Say("d"));
           connected = true;
         });
         t.signal.Connect(&t.b, t.Say("b"));
       },
       {"a1 b1 ", "a2 b2 d2 "}},
      {"a component owner that is gone is skipped",
       [](SignalTest& t) {
         Owner* owner = t.E().CreateObject("Owner")->Add<Owner>();
         t.signal.Connect(owner, t.Say("owner"));
         t.signal.Connect(&t.b, t.Say("b"));
         t.signal.Emit(0);
         t.E().Remove(&owner->Object());
         t.log.clear();
       },
       {"b1 ", "b2 "}},
      {"the reset drops every listener",
       [](SignalTest& t) {
         t.signal.Connect(&t.a, t.Say("a"));
         t.signal.Reset();
         t.signal.Connect(&t.b, t.Say("b"));
       },
       {"b1 ", "b2 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    signal.Reset();
    log.clear();
    c.wire(*this);
    EXPECT_EQ(TwoEmits(), c.heard);
  }
}

}  // namespace
