// An animator state machine: parameters, layers of states playing clips (or blends of clips driven by
// float parameters), and transitions between them. Built once (in code or by animation_json.h) and
// shared, read-only, by every Animator that uses it.
//
// Timing, as the Animator runs it:
// - A state's normalized time is 0 at its start and 1 after one play of its length (the clip's, or the
//   weighted length of a blend's motions); it keeps counting past 1, a looping state one per loop.
// - Its speed is `speed` times its speed parameter (when it has one) times the Animator's speed; a
//   negative product counts as 0.
// - A transition fires when all its conditions hold and, with an exit time, once the source has
//   reached it: a non-looping source from then on, a looping one in the update in which a loop passes
//   it (exit times of 1 or more: once, when the total normalized time reaches them). Transitions from
//   any state come first, then the current state's, in the order given; one per layer and update;
//   the triggers of the one that fires are reset. During a cross-fade no transition fires (calls to
//   Play and CrossFade still do).
// - A cross-fade lasts `duration` times the source state's length, or `duration` seconds when fixed.
//
// Every field of the description has a default, so designated initializers may leave any out:
//
//   auto pet = std::make_shared<const AnimatorController>(ControllerDesc{
//       .name = "Pet",
//       .parameters = {{.name = "Happy", .type = ParameterType::Bool}},
//       .layers = {{.name = "Base",
//                   .states = {{.name = "Idle", .clip = idle}, {.name = "Jump", .clip = jump}},
//                   .transitions = {{.from = "Idle", .to = "Jump", .conditions = {{.parameter = "Happy"}},
//                                    .duration = 0.1f}}}}});
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/math.h"

namespace eng {

// The `from` of a transition that leaves any state (except into the state already playing).
inline constexpr std::string_view kAnyState = "*";

enum class ParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name{};
  ParameterType type = ParameterType::Float;
  float default_value = 0;  // a bool or trigger is set when not 0
};

enum class ConditionMode : uint8_t {
  Greater,    // int or float parameter above the threshold
  Less,       // int or float parameter below the threshold
  Equals,     // int or float parameter equal to the threshold
  NotEquals,  // int or float parameter not equal to the threshold
  True,       // bool parameter set
  False,      // bool parameter not set
  Trigger,    // trigger parameter set (reset when the transition fires)
};

struct AnimatorCondition {
  std::string parameter{};
  ConditionMode mode = ConditionMode::True;
  float threshold = 0;
};

// 1D: the weights fall off linearly between the two motions whose thresholds enclose the parameter.
// 2D: each motion weighs 1 / (squared distance of the parameters' point to its position), normalized;
// a motion exactly at the point takes all the weight.
enum class BlendKind : uint8_t { None, Blend1D, Blend2D };

struct BlendMotion {
  std::shared_ptr<const AnimationClip> clip{};
  float threshold = 0;  // 1D: in ascending order over the motions
  Vec2 position{};      // 2D
};

struct AnimatorState {
  std::string name{};
  std::shared_ptr<const AnimationClip> clip{};  // the clip played, for a state without a blend
  BlendKind blend = BlendKind::None;
  std::string blend_x{};  // the float parameter of a blend (1D and 2D)
  std::string blend_y{};  // the second float parameter of a 2D blend
  std::vector<BlendMotion> motions{};
  float speed = 1;
  std::string speed_parameter{};  // a float parameter multiplying the speed; empty: none
  std::optional<bool> loop{};     // unset: the clip's own flag (a blend: its first motion's)
};

struct AnimatorTransition {
  std::string from{};                           // a state of the layer, or kAnyState
  std::string to{};                             // a state of the layer
  std::vector<AnimatorCondition> conditions{};  // all must hold
  std::optional<float> exit_time{};             // normalized time of the source; unset: none
  float duration = 0;                           // of the source state's length; 0 switches at once
  bool fixed_duration = false;                  // `duration` is in seconds
};

struct AnimatorLayer {
  std::string name{};
  float weight = 1;  // 0..1: how much it overrides the layers below, for the properties it animates
  std::vector<AnimatorState> states{};
  std::string default_state{};  // empty: the first state
  std::vector<AnimatorTransition> transitions{};
};

struct ControllerDesc {
  std::string name{};  // for messages
  std::vector<AnimatorParameter> parameters{};
  std::vector<AnimatorLayer> layers{};  // at least one; higher layers override lower ones
};

class AnimatorController {
 public:
  // Checks the description and compiles it; throws std::invalid_argument naming the first mistake.
  explicit AnimatorController(ControllerDesc desc);

  const ControllerDesc& Desc() const { return desc_; }
  const std::string& Name() const { return desc_.name; }
  int FindParameter(std::string_view name) const;         // -1 when there is none
  int FindState(int layer, std::string_view name) const;  // -1 when there is none

  // --- the compiled tables the Animator runs on ---------------------------------------------------
  // One animated property of one object: the union over every clip of the controller, grouped by
  // object (the targets) and sorted by property within it.
  struct Channel {
    int target = 0;  // index into Targets()
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::string material_property;
  };
  struct Target {
    std::string path;
    int first_channel = 0, end_channel = 0;
  };
  struct Motion {
    const AnimationClip* clip = nullptr;  // owned by Desc()
    std::vector<int> channel_of_track;    // per track of the clip
    float threshold = 0;
    Vec2 position;
  };
  struct Condition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::True;
    float threshold = 0;
  };
  struct Transition {
    int to = 0;
    std::vector<Condition> conditions;
    std::optional<float> exit_time;
    float duration = 0;
    bool fixed_duration = false;
  };
  struct State {
    std::vector<Motion> motions;  // one for a state without a blend
    BlendKind blend = BlendKind::None;
    int blend_x = -1, blend_y = -1;  // parameter indices
    float speed = 1;
    int speed_parameter = -1;
    bool loop = false;
    std::vector<Transition> transitions;  // leaving this state
  };
  struct Layer {
    std::vector<State> states;
    std::vector<Transition> from_any_state;
    int default_state = 0;
  };
  const std::vector<Target>& Targets() const { return targets_; }
  const std::vector<Channel>& Channels() const { return channels_; }
  const std::vector<Layer>& Layers() const { return layers_; }
  size_t MaxMotions() const { return max_motions_; }  // of any state

 private:
  ControllerDesc desc_;
  std::vector<Target> targets_;
  std::vector<Channel> channels_;
  std::vector<Layer> layers_;
  size_t max_motions_ = 1;
};

}  // namespace eng
