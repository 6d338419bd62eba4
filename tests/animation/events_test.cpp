// Clip events: once per pass, across loops and big steps, for both states of a cross-fade, and
// safely stopped by a receiver that takes the object away.
#include <gtest/gtest.h>

#include <functional>

#include "animation/animation_support.h"

namespace {

using test::Clip;
using test::Hold;
using test::P;
using test::State;

using Events = test::AnimatorTest;

// The three events sit at the start, the middle and the very end of a 1 s clip, where a frame's
// boundary could skip an event or fire it twice. Their arguments are a string, an int and a float,
// matching the handler each one names.
TEST_F(Events, FireOnceAtTheirFrameEvenWhenItEndsExactlyOnIt) {
  auto* recorder = pet->Add<test::EventRecorder>();
  anim->SetController(test::OneLayer(
      {State("Wave", Clip("Wave", 1, {Hold("", P::PositionX, 0)}, false,
                          {{0, "Say", std::string("start")}, {0.5f, "Count", 3}, {1, "Amount", 0.25f}}))}));
  Step();
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"Say:start"}));
  // Frame 14, at 0.467 s: the event at 0.5 is still to come, and the one at 0 must not have fired
  // again.
  Step(13);
  EXPECT_EQ(recorder->events.size(), 1u);
  Step();  // 0.5 s: the frame ends exactly on the event
  EXPECT_EQ(recorder->events.back(), "Count:3");
  Step(15);  // 1 s: the clip's very end
  EXPECT_EQ(recorder->events.back(), "Amount:" + std::to_string(0.25f));
  Step(30);  // played out: nothing more
  EXPECT_EQ(recorder->events.size(), 3u);
}

// Both cases cover exactly 3 s of a 1 s loop: 90 frames at normal speed, or two frames at speed 45
// that advance 45 / 30 = 1.5 s each. The large step passes some events more than once and must
// fire them for each pass.
TEST_F(Events, FireOncePerLoopWhateverTheStepSize) {
  const struct {
    float speed;
    int frames;
  } cases[] = {{1, 90}, {45, 2}};  // three loops in thirtieths, or in steps of one and a half loops
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    eng::GameObject* o = E().CreateObject("Looper");
    auto* recorder = o->Add<test::EventRecorder>();
    auto* a = o->Add<eng::Animator>();
    a->speed = c.speed;
    a->SetController(test::OneLayer({State(
        "Loop",
        Clip("Loop", 1, {}, true,
             {{0, "Say", std::string("start")}, {0.5f, "Ping", {}}, {1, "Say", std::string("end")}}))}));
    Step(c.frames);
    EXPECT_EQ(recorder->CountOf("Say:start"), 4);  // at 0, 1, 2 and 3
    EXPECT_EQ(recorder->CountOf("Ping"), 3);
    EXPECT_EQ(recorder->CountOf("Say:end"), 3);
    EXPECT_EQ(recorder->events.front(), "Say:start");
    // The last update ends exactly on a loop's boundary. The end event of the finished loop comes
    // first, then the start event of the new one.
    EXPECT_EQ(recorder->events.back(), "Say:start");
  }
}

// The fade lasts half of Jump's 1 s and begins at 0.5 s. Three frames later Jump reaches its event
// at 0.6 and Sit its own at 0.1, while both are still playing. The state being entered reports
// first.
TEST_F(Events, TheSourceOfACrossFadeStillFiresItsOwn) {
  auto* recorder = pet->Add<test::EventRecorder>();
  anim->SetController(test::OneLayer({State("Jump", Clip("Jump", 1, {Hold("", P::PositionY, 1)}, false,
                                                         {{0.6f, "Say", std::string("land")}})),
                                      State("Sit", Clip("Sit", 1, {Hold("", P::PositionY, 0)}, false,
                                                        {{0.1f, "Say", std::string("sit")}}))}));
  Step(15);
  anim->CrossFade("Sit", 0.5f);
  Step(6);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"Say:sit", "Say:land"}));
  EXPECT_TRUE(anim->IsInState(0, "Sit"));
}

// Both events lie at time 0 and so fall due in the same update. The first one's handler takes the
// object, the animator or its controller away, and the second, "late", must then not be delivered.
TEST_F(Events, AReceiverThatTakesTheObjectAwayEndsTheUpdatesEvents) {
  const struct {
    const char* name;
    std::function<void(test::EventRecorder&, eng::Animator&)> take_away;
  } cases[] = {
      {"remove", [](auto& r, auto&) { r.GetEngine().Remove(&r.Object()); }},
      {"deactivate", [](auto& r, auto&) { r.Object().SetActive(false); }},
      {"disable the animator", [](auto&, auto& a) { a.SetEnabled(false); }},
      {"swap the controller", [](auto&, auto& a) { a.SetController(nullptr); }},
  };
  std::vector<std::string> heard;  // outlives the recorders, the first of which is removed
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    eng::GameObject* o = E().CreateObject(c.name);
    auto* recorder = o->Add<test::EventRecorder>();
    // Held as a Ref because the callback keeps it beyond this statement and uses it while events
    // are being delivered.
    eng::Ref<eng::Animator> a = o->Add<eng::Animator>();
    // Copies `take_away` but refers to `heard`, so the result can still be read after the recorder
    // is gone.
    recorder->on_event = [&heard, a, take_away = c.take_away](test::EventRecorder& r,
                                                              const std::string& event) {
      heard.push_back(event);
      take_away(r, *a);
    };
    a->SetController(
        test::OneLayer({State("Pop", Clip("Pop", 1, {Hold("", P::PositionX, 1)}, false,
                                          {{0, "Ping", {}}, {0, "Say", std::string("late")}}))}));
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"Ping"}));
  }
}

// Ten frames are a third of a second, so the 0.1 s loop passes its event several times. Nothing on
// the object takes "Missing", and only the first pass may be logged.
TEST_F(Events, WithoutAReceiverTheyAreLoggedOnce) {
  anim->SetController(test::OneLayer({State("Loop", Clip("Loop", 0.1f, {}, true, {{0, "Missing", {}}}))}));
  Step(10);
  EXPECT_EQ(LogCount("no component takes the event Missing"), 1);
}

}  // namespace
