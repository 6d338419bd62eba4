// The Animator: cross-fades, transitions, layers, write defaults, time modes and the game's calls.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "animation/animation_support.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace {

using eng::AnimatorParameter;
using eng::AnimatorTransition;
using eng::ConditionMode;
using eng::ParameterType;
using test::Clip;
using test::Hold;
using test::P;
using test::State;
using test::Track;

using Animator = test::AnimatorTest;

// CrossFade takes its duration as a share of the source state's length, CrossFadeFixed takes
// seconds. A Step is a thirtieth of a second, so the first fade, 0.5 of 2 s, lasts 30 steps and
// the second, 0.2 s, lasts 6.
TEST_F(Animator, CrossFadeIsHalfwayAtItsMiddleAndLastsItsShareOfTheSourceLength) {
  // The two clips hold 0 and 10, so the x position directly shows the weight of the fade: 5 is
  // halfway.
  anim->SetController(test::OneLayer({State("Sit", Clip("Sit", 2, {Hold("", P::PositionX, 0)}, true)),
                                      State("Walk", Clip("Walk", 1, {Hold("", P::PositionX, 10)}, true))}));
  Step(3);
  anim->CrossFade("Walk", 0.5f);  // half of Sit's 2 s
  // The target counts as the current state from the moment of the call, before any time has
  // passed.
  EXPECT_EQ(anim->CurrentStateName(), "Walk");
  Step(15);
  EXPECT_NEAR(pet->LocalPosition().x, 5, 1e-3);
  EXPECT_TRUE(anim->IsInState(0, "Walk"));
  EXPECT_FALSE(anim->IsInState(0, "Sit"));
  // Now 29 of the 30 frames are done, which puts x near 9.67. The frame after it must land exactly
  // on 10, so a fade that ends one frame early or late is caught.
  Step(14);
  EXPECT_LT(pet->LocalPosition().x, 10);
  Step(1);
  EXPECT_FLOAT_EQ(pet->LocalPosition().x, 10);

  // From 10 back to 0 in six frames: after three of them x is 5 again.
  anim->CrossFadeFixed("Sit", 0.2f);
  Step(3);
  EXPECT_NEAR(pet->LocalPosition().x, 5, 1e-3);
  Step(3);
  EXPECT_FLOAT_EQ(pet->LocalPosition().x, 0);
}

// The second fade must not start from B's own value of 10, which would make the object jump. It
// starts from the blended 5 that was on screen when it was requested.
TEST_F(Animator, CrossFadeThatInterruptsAnotherStartsFromThePoseShown) {
  anim->SetController(test::OneLayer({State("A", Clip("A", 1, {Hold("", P::PositionX, 0)})),
                                      State("B", Clip("B", 1, {Hold("", P::PositionX, 10)})),
                                      State("C", Clip("C", 1, {Hold("", P::PositionX, 20)}))}));
  Step();
  anim->CrossFadeFixed("B", 1);
  Step(15);
  EXPECT_NEAR(pet->LocalPosition().x, 5, 1e-3);
  anim->CrossFadeFixed("C", 1);
  Step();
  EXPECT_NEAR(pet->LocalPosition().x, 5 + 15 / 30.0f, 1e-3);  // from 5 towards 20, a thirtieth of the way
  // Fifteen of the 30 frames are done in all, so x is halfway between 5 and 20.
  Step(14);
  EXPECT_NEAR(pet->LocalPosition().x, 12.5f, 1e-3);
  EXPECT_EQ(anim->CurrentStateName(), "C");
}

// Each case builds an animator whose only transition, A to B, has one condition on the parameter
// "p". The cases come in pairs, one that must fire and one just short of it, such as Greater than
// 2 with the values 3 and 2.
TEST_F(Animator, TransitionsFireOnTheirConditions) {
  struct Case {
    const char* name;
    ParameterType type;
    ConditionMode mode;
    // `initial` is the parameter's default and is chosen so that the condition does not hold yet,
    // except in the "not not equal" case's counterpart sense: there 1 equals the threshold 1 and
    // so cannot fire either.
    float threshold, initial;
    std::function<void(eng::Animator&)> set;
    bool fires;
  };
  const Case cases[] = {
      {"int above", ParameterType::Int, ConditionMode::Greater, 2, 0, [](auto& a) { a.SetInt("p", 3); },
       true},
      {"int at", ParameterType::Int, ConditionMode::Greater, 2, 0, [](auto& a) { a.SetInt("p", 2); }, false},
      {"float below", ParameterType::Float, ConditionMode::Less, 0.5f, 1,
       [](auto& a) { a.SetFloat("p", 0.4f); }, true},
      {"float at", ParameterType::Float, ConditionMode::Less, 0.5f, 1, [](auto& a) { a.SetFloat("p", 0.5f); },
       false},
      {"equal", ParameterType::Int, ConditionMode::Equals, 1, 0, [](auto& a) { a.SetInt("p", 1); }, true},
      {"unequal", ParameterType::Int, ConditionMode::Equals, 1, 0, [](auto& a) { a.SetInt("p", 2); }, false},
      {"not equal", ParameterType::Int, ConditionMode::NotEquals, 1, 1, [](auto& a) { a.SetInt("p", 2); },
       true},
      {"not not equal", ParameterType::Int, ConditionMode::NotEquals, 1, 1, [](auto& a) { a.SetInt("p", 1); },
       false},
      {"true", ParameterType::Bool, ConditionMode::True, 0, 0, [](auto& a) { a.SetBool("p", true); }, true},
      {"not true", ParameterType::Bool, ConditionMode::True, 0, 0, [](auto&) {}, false},
      {"false", ParameterType::Bool, ConditionMode::False, 0, 1, [](auto& a) { a.SetBool("p", false); },
       true},
      {"not false", ParameterType::Bool, ConditionMode::False, 0, 1, [](auto&) {}, false},
      {"trigger", ParameterType::Trigger, ConditionMode::Trigger, 0, 0, [](auto& a) { a.SetTrigger("p"); },
       true},
      {"trigger reset", ParameterType::Trigger, ConditionMode::Trigger, 0, 0,
       [](auto& a) {
         // A trigger that is reset before the next update must leave no trace, so the animator
         // stays in A.
         a.SetTrigger("p");
         a.ResetTrigger("p");
       },
       false},
  };
  // Both states share one looping clip, since only the state's name matters here.
  auto clip = Clip("Still", 1, {Hold("", P::PositionX, 0)}, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Animator* a = E().CreateObject(c.name)->Add<eng::Animator>();
    // The empty exit time leaves the condition as the only thing to wait for, and the duration of
    // 0 makes the switch complete in a single update.
    a->SetController(test::OneLayer({State("A", clip), State("B", clip)},
                                    {{"A", "B", {{"p", c.mode, c.threshold}}, {}, 0, false}},
                                    {{"p", c.type, c.initial}}));
    // One update with the initial value first, to show that the animator does not leave A before
    // `set` has run.
    Step();
    EXPECT_TRUE(a->IsInState(0, "A"));
    c.set(*a);
    Step();
    EXPECT_EQ(a->IsInState(0, "B"), c.fires);
    // In the reset case the trigger is already down because of ResetTrigger, so the same check
    // holds for both trigger cases.
    if (c.type == ParameterType::Trigger) {
      EXPECT_FALSE(a->GetBool("p"));  // taken by the transition
    }
  }
}

// Exit times are fractions of the source clip. Both clips last 1 s, so an exit time of 0.5 is
// reached at the 15th frame.
TEST_F(Animator, ExitTimeTransitionsWaitForTheirMoment) {
  auto once = Clip("Once", 1, {Hold("", P::PositionX, 1)});
  auto loop = Clip("Loop", 1, {Hold("", P::PositionX, 1)}, true);
  auto end = Clip("End", 1, {Hold("", P::PositionX, 2)});
  // A non-looping source: at its exit time, then whenever the conditions hold.
  anim->SetController(
      test::OneLayer({State("Once", once), State("End", end)}, {{"Once", "End", {}, 0.5f, 0, false}}));
  // Frame 14 is at 0.467, just short of the exit time. The next one reaches 0.5 and, with a
  // duration of 0, shows the End pose in the same update.
  Step(14);
  EXPECT_TRUE(anim->IsInState(0, "Once"));
  Step();
  EXPECT_TRUE(anim->IsInState(0, "End"));
  EXPECT_FLOAT_EQ(pet->LocalPosition().x, 2);

  // A looping source: only as a loop passes the exit time.
  eng::Animator* looping = E().CreateObject("Looping")->Add<eng::Animator>();
  // The condition names only its parameter and leaves the mode at its default, which goes with a
  // Bool that is true.
  looping->SetController(test::OneLayer({State("Loop", loop), State("End", end)},
                                        {{"Loop", "End", {{"Go"}}, 0.5f, 0, false}},
                                        {{"Go", ParameterType::Bool}}));
  Step(21);  // 0.7 of the first loop
  // The condition starts to hold after 0.5 of the first loop has gone by, so the transition has to
  // wait for the next pass. The 23 frames that follow end at 1.467, still before it.
  looping->SetBool("Go", true);
  Step(23);
  EXPECT_TRUE(looping->IsInState(0, "Loop"));
  Step();  // 1.5
  EXPECT_TRUE(looping->IsInState(0, "End"));
}

// The Hit condition stays true for all ten updates. If the any-state transition could lead from
// Hurt into Hurt, the state would restart on every one of them and its time would stay at 0.
TEST_F(Animator, AnyStateTransitionsLeaveEveryStateButTheirOwn) {
  auto clip = Clip("Still", 1, {Hold("", P::PositionX, 0)}, true);
  anim->SetController(test::OneLayer({State("Idle", clip), State("Hurt", clip)},
                                     {{std::string(eng::kAnyState), "Hurt", {{"Hit"}}, {}, 0, false}},
                                     {{"Hit", ParameterType::Bool}}));
  Step(5);
  anim->SetBool("Hit", true);
  Step(10);
  EXPECT_TRUE(anim->IsInState(0, "Hurt"));
  // The first of the ten updates enters Hurt at time 0 and the other nine advance it.
  EXPECT_NEAR(anim->NormalizedTime(), 9 / 30.0, 1e-4);  // entered once, never again
}

// The upper layer animates only x, so its weight mixes x between the base's 1 and its own 5, while
// y keeps the base's 3 at each weight. Half weight gives 1 + 0.5 * (5 - 1) = 3.
TEST_F(Animator, UpperLayersOverrideByTheirWeightWhatTheyAnimate) {
  // Written out in full because OneLayer builds a single layer. The number after each layer's name
  // is its starting weight, which SetLayerWeight then replaces.
  eng::ControllerDesc desc{"Layers", {}, {}};
  desc.layers.push_back(
      {"Base",
       1,
       {State("Base", Clip("Base", 1, {Hold("", P::PositionX, 1), Hold("", P::PositionY, 3)}))},
       "",
       {}});
  desc.layers.push_back({"Face", 1, {State("Over", Clip("Over", 1, {Hold("", P::PositionX, 5)}))}, "", {}});
  anim->SetController(std::make_shared<const eng::AnimatorController>(std::move(desc)));
  EXPECT_EQ(anim->LayerCount(), 2);
  const struct { float weight, x; } cases[] = {{1, 5}, {0.5f, 3}, {0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weight);
    anim->SetLayerWeight(1, c.weight);
    Step();
    EXPECT_FLOAT_EQ(anim->LayerWeight(1), c.weight);
    EXPECT_FLOAT_EQ(pet->LocalPosition().x, c.x);
    EXPECT_FLOAT_EQ(pet->LocalPosition().y, 3);
  }
}

// The bind pose is what the parts had before the animator wrote to them. A property that only the
// other state animates must return to it rather than keep the last value written.
TEST_F(Animator, PropertiesThePlayingStatesLeaveGoBackToTheBindPose) {
  eng::GameObject* mouth = E().CreateObject("Mouth", pet);
  eng::GameObject* body = E().CreateObject("Body", pet);
  // These two values differ from the defaults of a new object, so going back to the bind pose
  // cannot be confused with resetting to defaults.
  mouth->SetActive(false);
  body->SetLocalPosition({0, 4, 0});
  anim->SetController(test::OneLayer(
      {State("Idle", Clip("Idle", 1, {Hold("Body", P::PositionX, 1)}, true)),
       State("Talk", Clip("Talk", 1,
                          {Hold("Mouth", P::Active, 1), Hold("", P::Scale, 2), Hold("Body", P::PositionY, 0)},
                          true))}));
  Step();
  anim->Play("Talk");
  Step();
  EXPECT_TRUE(mouth->ActiveSelf());
  EXPECT_EQ(pet->LocalScale(), (eng::Vec3{2, 2, 2}));
  // Talk sets y to 0 and says nothing about x, so the 1 that Idle wrote there goes back to the
  // bind pose's 0.
  EXPECT_EQ(body->LocalPosition(), (eng::Vec3{0, 0, 0}));
  // A fade of length 0 switches at once, so the single update below already shows Idle alone.
  anim->CrossFade("Idle", 0);
  Step();
  EXPECT_FALSE(mouth->ActiveSelf());
  EXPECT_EQ(pet->LocalScale(), (eng::Vec3{1, 1, 1}));
  // The x comes from Idle and the y of 4 from the bind pose, now that Talk no longer moves it.
  EXPECT_EQ(body->LocalPosition(), (eng::Vec3{1, 4, 0}));
}

// One clip drives seven properties on two objects. Every track runs from `from` to `to` over 1 s
// and is read back through the component it should have reached, so after 15 frames each value
// must be the middle one, such as 45 degrees for the rotation.
TEST_F(Animator, MovesTheTransformAndComponentsOfItsParts) {
  eng::GameObject* head = E().CreateObject("Head", E().CreateObject("Body", pet));
  auto* sprite = head->Add<eng::SpriteRenderer>();
  // The MaterialFloat track needs a material to write into.
  sprite->material = std::make_shared<eng::Material>();
  eng::GameObject* panel = E().CreateObject("Panel", pet);
  auto* image = panel->Add<eng::Image>();
  auto* group = panel->Add<eng::CanvasGroup>();
  struct Case {
    const char* path;
    P property;
    float from, to;
    std::function<float()> read;
  };
  const Case cases[] = {
      {"Body/Head", P::PositionY, 0, 2, [&] { return head->LocalPosition().y; }},
      {"Body/Head", P::RotationZ, 0, 90, [&] { return head->LocalEuler().z; }},
      {"Body/Head", P::Scale, 1, 3, [&] { return head->LocalScale().y; }},
      {"Body/Head", P::ColorR, 1, 0, [&] { return sprite->color.r; }},
      {"Body/Head", P::MaterialFloat, 0, 1, [&] { return sprite->material->GetFloat("Dirt"); }},
      {"Panel", P::ColorA, 1, 0, [&] { return image->color.a; }},
      {"Panel", P::GroupAlpha, 0, 1, [&] { return group->alpha; }},
  };
  std::vector<eng::AnimationTrack> tracks;
  for (const Case& c : cases) {
    tracks.push_back(Track(c.path, c.property, {{0, c.from}, {1, c.to}}));
    // Only this property needs a name besides its kind: the material value that the `read` of its
    // case looks up.
    if (c.property == P::MaterialFloat) tracks.back().material_property = "Dirt";
  }
  anim->SetController(test::OneLayer({State("Move", Clip("Move", 1, tracks))}));
  Step(15);
  for (const Case& c : cases) {
    SCOPED_TRACE(eng::PropertyName(c.property));
    EXPECT_NEAR(c.read(), (c.from + c.to) / 2, 1e-3);
  }
  // A track that could not be bound would be reported in the log under this prefix.
  EXPECT_FALSE(log.Contains("Animator on"));
}

// The path must be looked up again once the object found for it is gone. A new child with the same
// name and parent takes over the track without setting the controller again.
TEST_F(Animator, APartThatWasReplacedIsFoundAgain) {
  eng::GameObject* body = E().CreateObject("Body", pet);
  eng::GameObject* old_head = E().CreateObject("Head", body);
  anim->SetController(
      test::OneLayer({State("Nod", Clip("Nod", 1, {Hold("Body/Head", P::RotationZ, 30)}, true))}));
  Step();
  EXPECT_NEAR(old_head->LocalEuler().z, 30, 1e-3);
  E().Remove(old_head);
  eng::GameObject* new_head = E().CreateObject("Head", body);
  Step();
  EXPECT_NEAR(new_head->LocalEuler().z, 30, 1e-3);
}

// Each motion holds a different x, so the resulting position is the weighted average of the
// motions and shows their weights.
TEST_F(Animator, BlendsWeighTheirMotionsByTheParameters) {
  // Builds a looping clip that holds `x`, named after it so that each motion has its own clip
  // name.
  auto at = [](float x) { return Clip("x" + std::to_string(x), 1, {Hold("", P::PositionX, x)}, true); };
  // In a 1D blend the second field of a motion is its threshold on `blend_x`. The 2D blend below
  // uses the third field instead, a point in the plane of `blend_x` and `blend_y`.
  eng::AnimatorState walk{.name = "Walk",
                          .blend = eng::BlendKind::Blend1D,
                          .blend_x = "Speed",
                          .motions = {{at(0), 0, {}}, {at(10), 1, {}}, {at(30), 2, {}}}};
  eng::AnimatorState look{.name = "Look",
                          .blend = eng::BlendKind::Blend2D,
                          .blend_x = "X",
                          .blend_y = "Y",
                          .motions = {{at(0), 0, {0, 0}}, {at(10), 0, {1, 0}}, {at(20), 0, {0, 1}}}};
  anim->SetController(test::OneLayer(
      {walk, look}, {},
      {{"Speed", ParameterType::Float}, {"X", ParameterType::Float}, {"Y", ParameterType::Float}}));
  // Outside the thresholds the nearest motion plays alone: -1 gives 0 and 5 gives 30. Between them
  // the two neighbours mix, so 1.5 lies halfway from 10 to 30 and gives 20.
  const struct { float speed, x; } walks[] = {{-1, 0}, {0.25f, 2.5f}, {1.5f, 20}, {5, 30}};
  for (const auto& c : walks) {
    anim->SetFloat("Speed", c.speed);
    Step();
    EXPECT_NEAR(pet->LocalPosition().x, c.x, 1e-4) << c.speed;
  }
  anim->Play("Look");
  anim->SetFloat("X", 1);
  Step();
  // Weights by inverse distance would divide by zero here, so an exact hit on a motion's point is
  // its own case.
  EXPECT_NEAR(pet->LocalPosition().x, 10, 1e-4);  // on a motion: that motion alone
  anim->SetFloat("X", 0.5f);
  Step();
  // The point (0.5, 0) has squared distances 0.25, 0.25 and 1.25 to the three motions, hence the
  // weights 4, 4 and 0.8, and x is 56 / 8.8, about 6.36.
  EXPECT_NEAR(pet->LocalPosition().x, (4 * 0 + 4 * 10 + 0.8f * 20) / 8.8f, 1e-3);  // 1 / squared distances
}

// The same clip moves x from 0 to 1 in a second on two objects, so x equals the time each animator
// has counted.
TEST_F(Animator, ScaledTimeStopsWithTheTimeScaleAndUnscaledGoesOn) {
  auto clip = Clip("Slide", 1, {Track("", P::PositionX, {{0, 0}, {1, 1}})});
  eng::GameObject* other = E().CreateObject("Menu");
  auto* unscaled = other->Add<eng::Animator>();
  unscaled->update_mode = eng::AnimatorUpdateMode::Unscaled;
  anim->SetController(test::OneLayer({State("Slide", clip)}));
  unscaled->SetController(test::OneLayer({State("Slide", clip)}));
  E().SetTimeScale(0);
  Step(15);
  EXPECT_FLOAT_EQ(pet->LocalPosition().x, 0);
  EXPECT_NEAR(other->LocalPosition().x, 0.5f, 1e-4);
  E().SetTimeScale(1);
  anim->speed = 2;
  // Three frames at double speed are 0.2 s. The 15 frames at time scale 0 must have added nothing.
  Step(3);
  EXPECT_NEAR(pet->LocalPosition().x, 0.2f, 1e-4);
}

// While disabled the animator neither writes the pose, so the 7 set by hand stays, nor advances
// its time. Enabled again, it goes on from 0.2 s and three more frames bring it to 0.3, without
// catching up on the six it missed.
TEST_F(Animator, DisabledItHoldsItsPoseAndTime) {
  anim->SetController(
      test::OneLayer({State("Slide", Clip("Slide", 1, {Track("", P::PositionX, {{0, 0}, {1, 1}})}))}));
  Step(6);
  anim->SetEnabled(false);
  pet->SetLocalPosition({7, 0, 0});
  Step(6);
  EXPECT_FLOAT_EQ(pet->LocalPosition().x, 7);
  EXPECT_NEAR(anim->NormalizedTime(), 0.2, 1e-4);
  anim->SetEnabled(true);
  Step(3);
  EXPECT_NEAR(pet->LocalPosition().x, 0.3f, 1e-4);
}

// The starting position (1, 2, 0) is the bind pose. Both Restart and SetController must put it
// back at the call itself, which is why it is checked before the next Step.
TEST_F(Animator, SwappingTheControllerOrRestartingGoesBackToTheBindPose) {
  pet->SetLocalPosition({1, 2, 0});
  anim->SetController(test::OneLayer({State("Right", Clip("Right", 1, {Hold("", P::PositionX, 5)}))}, {},
                                     {{"Mood", ParameterType::Int, 3}}));
  Step();
  EXPECT_FLOAT_EQ(pet->LocalPosition().x, 5);
  anim->SetInt("Mood", 7);
  anim->Restart();
  EXPECT_FLOAT_EQ(pet->LocalPosition().x, 1);
  // Restart also returns parameters to their defaults, here from 7 to 3.
  EXPECT_EQ(anim->GetInt("Mood"), 3);

  Step();
  // The new controller animates only y. If the old pose were not undone first, the 5 in x would
  // remain, as nothing would write it any more.
  anim->SetController(test::OneLayer({State("Up", Clip("Up", 1, {Hold("", P::PositionY, 9)}))}));
  EXPECT_EQ(pet->LocalPosition(), (eng::Vec3{1, 2, 0}));
  Step();
  EXPECT_EQ(pet->LocalPosition(), (eng::Vec3{1, 9, 0}));
  EXPECT_EQ(anim->CurrentStateName(), "Up");
}

// Wrong names, types, values and layer numbers must leave the animator playing as before. The
// calls come first, then the log is checked for one line per mistake.
TEST_F(Animator, UnknownNamesAreLoggedOnceAndIgnored) {
  anim->SetController(test::OneLayer({State("Idle", Clip("Idle", 1, {Hold("Tail", P::PositionX, 1)}))}, {},
                                     {{"Count", ParameterType::Int}, {"Speed", ParameterType::Float, 1}}));
  anim->SetBool("Nope", true);
  anim->SetBool("Nope", true);
  anim->SetFloat("Count", 2);
  // A NaN is refused and the parameter keeps its default of 1, as checked below.
  anim->SetFloat("Speed", std::nanf(""));
  anim->Play("Sleep");
  anim->CrossFade("Idle", 0.5f, 4);
  EXPECT_FALSE(anim->GetBool("Nope"));
  EXPECT_EQ(anim->CurrentStateName(3), "");
  // Two updates, so that the missing object 'Tail' would be reported twice if each update logged
  // it.
  Step(2);
  EXPECT_EQ(LogCount("no parameter 'Nope'"), 1);
  EXPECT_EQ(LogCount("parameter 'Count' is of another type"), 1);
  EXPECT_EQ(LogCount("no state 'Sleep'"), 1);
  EXPECT_EQ(LogCount("no layer 4"), 1);
  EXPECT_EQ(LogCount("no layer 3"), 1);
  EXPECT_EQ(LogCount("no object at 'Tail'"), 1);
  EXPECT_EQ(anim->GetInt("Count"), 0);
  EXPECT_EQ(anim->GetFloat("Speed"), 1);
  EXPECT_EQ(LogCount("parameter 'Speed' given a value that is not a number"), 1);
  EXPECT_EQ(anim->CurrentStateName(), "Idle");

  // An animator without a controller has no layers and still takes calls. Play, SetTrigger and the
  // update together give one message.
  eng::Animator* bare = E().CreateObject("Bare")->Add<eng::Animator>();
  bare->Play("Idle");
  bare->SetTrigger("Go");
  EXPECT_EQ(bare->LayerCount(), 0);
  Step();
  EXPECT_EQ(LogCount("Animator on 'Bare': no controller is set"), 1);
}

}  // namespace
