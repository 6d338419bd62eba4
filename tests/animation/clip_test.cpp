// Keyframe curves and the checks a controller makes when it is built.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "animation/animation_support.h"

namespace {

using eng::Interp;
using test::P;

// The interpolation set on a key governs the stretch from that key to the next, so only the first
// key carries the one under test. Its stretch goes from 0 to 10 within a second.
TEST(AnimationTrack, FollowsItsKeysByTheirInterpolation) {
  struct Case {
    Interp interp;
    P property;
    float at, expected;
  };
  // Smooth eases in and out by 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10
  // gives 1.5625. Step keeps the earlier key's value until the next key's time is reached.
  const Case cases[] = {
      {Interp::Linear, P::PositionX, 0.25f, 2.5f},
      {Interp::Linear, P::PositionX, 0.5f, 5},
      {Interp::Step, P::PositionX, 0.99f, 0},
      {Interp::Smooth, P::PositionX, 0.25f, 1.5625f},
      {Interp::Smooth, P::PositionX, 0.5f, 5},
      {Interp::Smooth, P::PositionX, 0.75f, 8.4375f},
      {Interp::Linear, P::PositionX, -1, 0},
      {Interp::Linear, P::PositionX, 2, 10},  // held outside the keys
      {Interp::Linear, P::PositionX, 1.5f, 10},
      {Interp::Linear, P::Active, 0.9f, 0},  // active is always stepped
      {Interp::Linear, P::Active, 1, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.interp) << " at " << c.at);
    eng::AnimationTrack track = test::Track("", c.property, {{0, 0, c.interp}, {1, 10}, {2, 10}});
    EXPECT_NEAR(track.Evaluate(c.at), c.expected, 1e-5);
  }
}

// Every case takes a valid description, spoils one thing and expects the constructor to throw with
// a message that names the mistake.
TEST(AnimatorController, NamesTheFirstMistakeOfItsDescription) {
  auto idle = test::Clip("Idle", 1, {test::Hold("Body", P::ScaleY, 1)});
  // Builds a fresh description on each call, so what one case spoils cannot carry over to the
  // next.
  auto good = [&] {  // written as content code writes it
    return eng::ControllerDesc{
        .name = "Pet",
        .parameters = {{.name = "Happy", .type = eng::ParameterType::Bool},
                       {.name = "Speed", .type = eng::ParameterType::Float, .default_value = 1}},
        .layers = {
            {.name = "Base",
             .states = {{.name = "Idle", .clip = idle}, {.name = "Jump", .clip = idle}},
             .transitions = {
                 {.from = "Idle", .to = "Jump", .conditions = {{.parameter = "Happy"}}, .duration = 0.1f}}}}};
  };
  struct Case {
    const char* expected;
    std::function<void(eng::ControllerDesc&)> spoil;
  };
  const Case cases[] = {
      {"no layer", [](auto& d) { d.layers.clear(); }},
      {"no state", [](auto& d) { d.layers[0].states.clear(); }},
      {"state names must be unique", [](auto& d) { d.layers[0].states[1].name = "Idle"; }},
      {"parameter names must be unique", [](auto& d) { d.parameters[1].name = "Happy"; }},
      {"plays one clip", [](auto& d) { d.layers[0].states[0].clip = nullptr; }},
      {"no state named 'Sleep'", [](auto& d) { d.layers[0].default_state = "Sleep"; }},
      {"transition 'Idle' -> 'Run': no state named 'Run'",
       [](auto& d) {
         // Appended after the valid transition, so the message has to point at this one by its two
         // ends.
         d.layers[0].transitions.push_back({"Idle", "Run", {{"Happy"}}, {}, 0, false});
       }},
      {"needs a condition or an exit time",
       [](auto& d) {
         // With neither a condition nor an exit time, nothing would say when to leave the state.
         d.layers[0].transitions.push_back({"Idle", "Jump", {}, {}, 0, false});
       }},
      {"no parameter named 'Sad'",
       [](auto& d) {
         d.layers[0].transitions.push_back({"*", "Jump", {{"Sad"}}, {}, 0, false});
       }},
      {"does not fit the type of parameter 'Happy'",
       [](auto& d) {
         // 'Happy' exists but is a Bool, and Greater compares numbers.
         d.layers[0].transitions.push_back(
             {"Idle", "Jump", {{"Happy", eng::ConditionMode::Greater, 1}}, {}, 0, false});
       }},
      {"no float parameter named 'Happy'", [](auto& d) { d.layers[0].states[0].speed_parameter = "Happy"; }},
      {"the thresholds of a 1D blend must ascend",
       [&](auto& d) {
         eng::AnimatorState& s = d.layers[0].states[0];
         // The clip is taken away because the state now plays motions instead. That leaves the
         // thresholds, 1 before 0, as its only mistake.
         s.clip = nullptr;
         s.blend = eng::BlendKind::Blend1D;
         s.blend_x = "Speed";
         s.motions = {{idle, 1, {}}, {idle, 0, {}}};
       }},
      {"clip 'Bad': track 'Body' scale.y: keys are out of time order",
       [](auto& d) {
         // The second key, at 0.2 s, comes before the first, at 0.5 s. The message names the
         // property as scale.y, not by its enumerator.
         d.layers[0].states[1].clip =
             test::Clip("Bad", 1, {test::Track("Body", P::ScaleY, {{0.5f, 1}, {0.2f, 2}})});
       }},
      {"clip 'Bad': event Ping is outside the clip",
       [](auto& d) {
         // The event is at 1.5 s in a clip of 1 s. An event exactly at the clip's end is still
         // allowed.
         d.layers[0].states[1].clip = test::Clip("Bad", 1, {}, false, {{1.5f, "Ping", {}}});
       }},
      {"two tracks move scale.y of 'Body'",
       [](auto& d) {
         // Two tracks for one property of one object would leave it open which value wins.
         d.layers[0].states[1].clip =
             test::Clip("Bad", 1, {test::Hold("Body", P::ScaleY, 1), test::Hold("Body", P::ScaleY, 2)});
       }},
  };
  // Checked first: if the unspoiled description failed as well, the cases below would prove
  // nothing about their own mistakes.
  EXPECT_NO_THROW(eng::AnimatorController{good()});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    eng::ControllerDesc desc = good();
    c.spoil(desc);
    try {
      eng::AnimatorController controller(std::move(desc));
      ADD_FAILURE() << "built without complaint";
    } catch (const std::invalid_argument& e) {
      // Only part of the text is compared, so the wording around it may change. The controller's
      // name must also be there, to tell which description is wrong.
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("controller 'Pet'"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
