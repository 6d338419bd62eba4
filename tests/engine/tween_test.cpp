// Easing curves and the tween manager.
#include <cmath>

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_fixture.h"

namespace {

using eng::Ease;

TEST(Easing, CurvesHaveTheirShape) {
  struct Case {
    Ease ease;
    float at_quarter, at_half, at_three_quarters;
  };
  // The values follow from the formulas: OutCubic at a quarter is 1 - 0.75^3 = 0.578125, and
  // InOutQuad there is 2 * 0.25^2 = 0.125.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.5f, 0.75f},
      {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
      {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
      {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
      {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
      {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
      {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
  };
  for (const Case& c : cases) {
    // Adds the number of the curve to a failure message, which the loop would otherwise not
    // reveal.
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_FLOAT_EQ(eng::Evaluate(c.ease, 0), 0);
    EXPECT_FLOAT_EQ(eng::Evaluate(c.ease, 1), 1);
    EXPECT_NEAR(eng::Evaluate(c.ease, 0.25f), c.at_quarter, 1e-5);
    EXPECT_NEAR(eng::Evaluate(c.ease, 0.5f), c.at_half, 1e-5);
    EXPECT_NEAR(eng::Evaluate(c.ease, 0.75f), c.at_three_quarters, 1e-5);
  }
  // Back dips below 0 going in and overshoots 1 coming out, by about a tenth.
  EXPECT_LT(eng::Evaluate(Ease::InBack, 0.2f), 0);
  EXPECT_GT(eng::Evaluate(Ease::OutBack, 0.8f), 1);
  EXPECT_NEAR(eng::Evaluate(Ease::OutBack, 1), 1, 1e-6);
  float peak = 0;
  // Samples at steps of 0.01 can miss the true top slightly, hence the tolerance on the peak.
  for (float t = 0; t <= 1; t += 0.01f) peak = std::max(peak, eng::Evaluate(Ease::OutBack, t));
  EXPECT_NEAR(peak, 1.1f, 0.01f);
  // Punch starts and ends at rest and springs out early.
  EXPECT_NEAR(eng::Evaluate(Ease::Punch, 0), 0, 1e-6);
  EXPECT_NEAR(eng::Evaluate(Ease::Punch, 1), 0, 1e-6);
  EXPECT_GT(eng::Evaluate(Ease::Punch, 0.1f), 0.85f);
}

class Tweens : public test::EngineTest {
 protected:
  eng::TweenManager& T() { return E().Tweens(); }
};

TEST_F(Tweens, MoveReachesItsTargetAfterDelayAndDuration) {
  eng::GameObject* o = E().CreateObject("mover");
  bool done = false;
  // The settings are chained after Move has already made the tween, so they must be given before
  // the next step for the whole run to follow them.
  T().Move(o, {3, 0, 0}, 1.0).SetEase(Ease::Linear).SetDelay(0.5).OnComplete([&] { done = true; });
  StepSeconds(0.5);
  EXPECT_NEAR(o->Position().x, 0, 1e-5);
  StepSeconds(0.5);
  // One second in, half has gone to the delay and half to the move, so the object is halfway: 1.5
  // of 3.
  EXPECT_NEAR(o->Position().x, 1.5, 1e-4);
  EXPECT_TRUE(T().IsTweening(o));
  StepSeconds(0.5);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(o->Position().x, 3);
  EXPECT_FALSE(T().IsTweening(o));
}

TEST_F(Tweens, StartFromWhereTheTargetIsWhenTheDelayEnds) {
  eng::GameObject* o = E().CreateObject("late");
  T().MoveLocalAxis(o, eng::Axis::Y, 2, 0.5).SetEase(Ease::Linear).SetDelay(0.2);
  o->SetLocalPosition({0, 1, 0});
  StepSeconds(0.2 + 0.3);
  // The start is read at 0.2 s, when y is 1, and 0.3 of 0.5 s has run since: 1 + 0.6 * (2 - 1) =
  // 1.6. A start read at the call would give 1.2.
  EXPECT_NEAR(o->LocalPosition().y, 1.6, 1e-4);
}

TEST_F(Tweens, LoopsRealTimeAndPunch) {
  eng::GameObject* spinner = E().CreateObject("spinner");
  eng::GameObject* paused = E().CreateObject("paused");
  eng::GameObject* bouncer = E().CreateObject("bouncer");
  // A loop count of -1 never runs out.
  T().Rotate(spinner, {0, 0, 1}, -360, 1.0).SetLoops(-1, eng::LoopType::Incremental).SetRealtime();
  T().Scale(paused, {2, 2, 2}, 0.5);
  T().PunchScale(bouncer, {1.2f, 1.2f, 1.2f}, 0.6).SetRealtime();
  // Set after the tweens are made, so just the two marked as real time can advance from here on.
  E().SetTimeScale(0);
  Step(3);
  EXPECT_GT(bouncer->LocalScale().x, 1.05f);  // springing out
  Step(3);
  // The turn is -72 degrees, but the angle is read back in the range up to 360, as 288.
  EXPECT_NEAR(spinner->LocalEuler().z, 360 - 72, 0.5);  // a fifth of a turn clockwise in 0.2 s
  EXPECT_FLOAT_EQ(paused->LocalScale().x, 1);           // scaled time stands still
  // Far longer than the 0.6 s of the punch, so it has ended, while the endless rotation has not.
  StepSeconds(3);
  EXPECT_TRUE(T().IsTweening(spinner));           // for ever
  EXPECT_NEAR(bouncer->LocalScale().x, 1, 1e-5);  // settled back
}

TEST_F(Tweens, DieWithTheirTargetAndCancelAll) {
  eng::GameObject* a = E().CreateObject("a");
  eng::GameObject* b = E().CreateObject("b");
  auto* group = b->Add<eng::CanvasGroup>();
  int steps = 0;
  T().Value(a, 0, 1, 1.0, [&](float) { ++steps; });
  T().Alpha(group, 0, 1.0);
  Step(2);
  // The callback runs once per frame.
  EXPECT_EQ(steps, 2);
  E().Remove(a);
  Step(2);
  EXPECT_EQ(steps, 2);
  // The tween on a went with its target, leaving the alpha one.
  EXPECT_EQ(T().RunningCount(), 1);
  T().CancelAll();
  Step();
  EXPECT_EQ(T().RunningCount(), 0);
  // The group keeps the value reached after a few frames; cancelling does not jump to the target
  // of 0.
  EXPECT_LT(group->alpha, 1);  // stopped where it was
  EXPECT_GT(group->alpha, 0.5f);
}

}  // namespace
