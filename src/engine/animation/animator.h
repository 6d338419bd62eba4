// Plays an AnimatorController on its object and the object's descendants: the states of each layer,
// cross-fades, parameters and the clips' events. The engine updates every animator in phase 4 of the
// frame (lifecycle.h); one made during a frame shows its start pose then and counts time from the next.
//
// The pose: every property that some clip of the controller animates is written on every update.
// It starts from the bind pose (pose_binding.h), so a property that the playing states leave alone
// goes back to it ("write defaults"). Each layer, from 0 up, then overrides what is below it by its
// weight, for the properties its playing states animate. In a cross-fade the source and destination
// mix linearly; a property that only one of them animates mixes with the value from below. `Active`
// is on from 0.5 of the mix up; angles mix as plain degrees. A cross-fade that starts while another
// is running fades out from the pose that layer showed.
//
// Events fire once each time playback passes their time: for the current state and, during a
// cross-fade, for the source state too (a blend fires the events of its heaviest motion). An update
// covers the time after the previous update up to and including its own; a state's first update also
// takes in its start time. Events fire after the pose is written, layer by layer in time order. One
// that removes, deactivates or disables the object, or swaps the controller, ends that update's events.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/pose_binding.h"
#include "engine/component.h"

namespace eng {

enum class AnimatorUpdateMode : uint8_t {
  Scaled,    // the game's time: stops while the time scale is 0
  Unscaled,  // real time: pause menus, fades over a paused game
};

class Animator : public Component {
 public:
  float speed = 1;  // multiplies the speed of every state and cross-fade; 0 holds the pose
  AnimatorUpdateMode update_mode = AnimatorUpdateMode::Scaled;

  // Swaps the state machine: the previous one's bind pose is written back, the new one's read (set it
  // once the rig is built and posed; a part made later gives its pose when it turns up), the default
  // states start and the parameters and layer weights take their defaults. nullptr stops.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
  // Back to the bind pose (written at once), the default states, parameters and layer weights.
  void Restart();

  // Jumps to a state without a blend; playing the current state again restarts it.
  void Play(const std::string& state, int layer = 0, float normalized_time = 0);
  // Blends from what plays to `state` over `normalized_duration` times the playing state's length
  // (0: at once), or over `seconds`.
  void CrossFade(const std::string& state, float normalized_duration, int layer = 0);
  void CrossFadeFixed(const std::string& state, float seconds, int layer = 0);

  // The state playing on a layer (during a cross-fade: its destination); "" without one.
  const std::string& CurrentStateName(int layer = 0) const;
  bool IsInState(int layer, const std::string& state) const;
  // The current state's normalized time, counting whole plays: 1.25 is a quarter into the second.
  float NormalizedTime(int layer = 0) const;
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  void SetLayerWeight(int layer, float weight);  // clamped to 0..1
  float LayerWeight(int layer) const;

  // Parameters by name. An unknown name, one of another type, or a float that is not finite, is logged
  // once and ignored (getters give 0). The bool calls also take a trigger.
  void SetFloat(const std::string& name, float value);
  void SetInt(const std::string& name, int value);
  void SetBool(const std::string& name, bool value);
  void SetTrigger(const std::string& name);  // stays set until a transition takes it
  void ResetTrigger(const std::string& name);
  float GetFloat(const std::string& name) const;
  int GetInt(const std::string& name) const;
  bool GetBool(const std::string& name) const;

  static void UpdateAll(Engine& engine);
  void OnCreate() override;
  void OnRemove() override;

 private:
  using State = AnimatorController::State;
  using Transition = AnimatorController::Transition;

  // A state on its way: normalized time, whole plays counted.
  struct Playback {
    int state = -1;
    double time = 0;
    bool fresh = true;  // not yet updated: its next update takes in its start time
  };
  // The normalized times one update of a playback went over.
  struct Span {
    double from = 0, to = 0;
    bool inclusive = false;  // `from` itself counts
    double Lower() const;
    double Upper() const;
    bool Passes(double at) const { return at > Lower() && at <= Upper(); }
  };
  struct LayerRun {
    Playback current;  // the destination during a cross-fade
    Playback source;   // state -1 during a fade: the frozen pose of an interrupted fade
    bool fading = false;
    double fade_seconds = 0, fade_elapsed = 0;
    float weight = 1;
  };

  void Update(double dt);
  void ResetPlayback();
  void WriteBindPose();
  void AdvanceLayer(int layer, double dt);
  Span Advance(const State& state, Playback& playback, double dt);
  void CollectEvents(const AnimationClip& clip, const Span& span, bool loops);
  bool Ready(const Transition& transition, const Span& span, bool loops) const;
  void Take(int layer, const Transition& transition);
  void JumpTo(int layer, int state, double normalized_time);
  void StartFade(int layer, int state, double seconds);
  void EvaluatePose();
  void AddPlayback(const State& state, const Playback& playback, float weight, float* sum, float* cover);
  std::span<const float> MotionWeights(const State& state);
  double Length(const State& state, std::span<const float> weights) const;
  const State& StateOf(int layer, const Playback& playback) const;

  bool HasLayer(int layer) const;
  int StateIndex(const std::string& state, int layer) const;
  int ParameterIndex(const std::string& name, ParameterType type) const;
  void Report(const std::string& problem) const;

  std::shared_ptr<const AnimatorController> controller_;
  PoseBinding binding_;
  std::vector<float> params_;
  std::vector<LayerRun> layers_;
  std::vector<float> pose_;                       // per channel: what this update writes
  std::vector<float> layer_sum_, layer_cover_;    // per layer and channel: a layer's weighted clip values
                                                  // and the weight they cover (the rest is from below)
  std::vector<float> frozen_sum_, frozen_cover_;  // the same, frozen when a fade is interrupted
  std::vector<float> blend_weights_;              // scratch: the weights of one state's motions
  std::vector<const ClipEvent*> pending_;         // this update's events, in firing order
  mutable std::vector<std::string> reported_;     // problems already logged
  uint64_t created_frame_ = 0;
};

}  // namespace eng
