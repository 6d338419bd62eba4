/*
 * Runs compiled controllers frame by frame. UpdateAll walks the registered animators, and Update
 * advances each layer's playbacks, gathers the events they pass, mixes the pose, writes it and
 * only then sends the events. Play, SetTrigger and similar calls change layers_ and params_
 * directly, and the next update picks that up. Per-layer arrays are flat, with one row of channels
 * per layer. MotionWeights returns a view of one shared scratch buffer, so a caller must finish
 * with one state's weights before asking for another's.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/statics.h"

namespace eng {
namespace {

// Slack for float key, event and fade times against summed frame times: normalized, and seconds.
constexpr double kTimeEpsilon = 1e-6;
constexpr double kFadeEpsilon = 1e-7;

// A function-local static is built on first use, so the list is ready whatever the order of static
// initialization. It doesn't own the animators: OnCreate adds them and OnRemove takes them out.
std::vector<Animator*>& Live() {
  static std::vector<Animator*> animators;
  return animators;
}
const StaticReset kResetLive{[] { Live().clear(); }};

// The loops (whole plays) whose copy of the clip a span reaches into: each `at` in [0, 1] of a
// looping clip comes again at k + at.
std::pair<double, double> LoopRange(double lower, double upper, bool loops) {
  if (!loops) return {0, 0};
  // A span from 0.9 to 2.1 gives loops 0 to 2, so an event at 0.95 is tried at 0.95, 1.95 and
  // 2.95, and Passes drops the ones outside. The clamp is for a fresh start at 0, whose lower
  // bound lies just below 0 and would floor to -1.
  return {std::max(0.0, std::floor(lower)), std::floor(upper)};
}

// A still pose (a zero length) never loops.
bool Loops(const AnimatorController::State& state, double length) {
  return state.loop && length > 0;
}

// SetBool and SetTrigger store 0 or 1 in the same float array as the numbers, so one float is
// enough to test any mode. Equals compares exactly, with no tolerance.
bool Holds(const AnimatorController::Condition& c, float value) {
  switch (c.mode) {
    case ConditionMode::Greater:
      return value > c.threshold;
    case ConditionMode::Less:
      return value < c.threshold;
    case ConditionMode::Equals:
      return value == c.threshold;
    case ConditionMode::NotEquals:
      return value != c.threshold;
    case ConditionMode::False:
      return value == 0;
    default:  // True, Trigger
      return value != 0;
  }
}

}  // namespace

// The previous update covered its end plus the same slack, so consecutive spans meet without a gap
// or an overlap and no event fires twice. A fresh playback moves the bound below its start
// instead, to take in an event right there.
double Animator::Span::Lower() const {
  return inclusive ? from - kTimeEpsilon : from + kTimeEpsilon;
}
// A time that summed frame steps miss by rounding still counts: at 0.9999999 an event at 1 is
// reached.
double Animator::Span::Upper() const {
  return to + kTimeEpsilon;
}

// --- the engine's side -------------------------------------------------------------------------------

void Animator::UpdateAll(Engine& engine) {
  const TimeState& time = engine.Time();
  std::vector<Animator*>& live = Live();
  for (size_t i = 0; i < live.size(); ++i) {  // by index: an event may add animators
    Animator* a = live[i];
    // A skipped animator keeps its playback times and resumes from them later.
    if (!a->IsActiveAndEnabled()) continue;
    double dt = a->update_mode == AnimatorUpdateMode::Scaled ? time.delta : time.unscaled_delta;
    // A step of 0 still runs the whole update, so events at time 0 fire in the frame of creation.
    a->Update(a->created_frame_ == time.frame ? 0 : dt);
  }
}

void Animator::OnCreate() {
  created_frame_ = GetEngine().Time().frame;
  Live().push_back(this);
}

void Animator::OnRemove() {
  std::erase(Live(), this);
}

// --- controller -----------------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Must come first, while controller_ and binding_ still describe the old state machine whose
  // properties are put back.
  WriteBindPose();
  controller_ = std::move(controller);
  if (!controller_) {
    binding_.Clear();
    layers_.clear();
    params_.clear();
    return;
  }
  binding_.Bind(Object(), *controller_);
  const size_t channels = controller_->Channels().size();
  const size_t layers = controller_->Layers().size();
  pose_.assign(channels, 0.0f);
  // Row `layer` starts at layer * channels: with 5 channels, channel 2 of layer 1 is at index 7.
  layer_sum_.assign(channels * layers, 0.0f);
  layer_cover_.assign(channels * layers, 0.0f);
  frozen_sum_.assign(channels * layers, 0.0f);
  frozen_cover_.assign(channels * layers, 0.0f);
  // Room for the state with the most motions; MotionWeights writes here without checking the size.
  blend_weights_.assign(controller_->MaxMotions(), 0.0f);
  ResetPlayback();
}

void Animator::Restart() {
  if (!controller_) return;
  WriteBindPose();
  ResetPlayback();
}

// Needs a controller. params_ follows the order of the description's parameters, because compiled
// conditions, blends and speeds refer to them by that index.
void Animator::ResetPlayback() {
  params_.clear();
  for (const AnimatorParameter& p : controller_->Desc().parameters) params_.push_back(p.default_value);
  layers_.assign(controller_->Layers().size(), LayerRun{});
  for (size_t i = 0; i < layers_.size(); ++i) {
    layers_[i].current.state = controller_->Layers()[i].default_state;
    layers_[i].weight = std::clamp(controller_->Desc().layers[i].weight, 0.0f, 1.0f);
  }
}

void Animator::WriteBindPose() {
  if (!controller_) return;
  std::shared_ptr<const AnimatorController> keep = controller_;  // a hook may swap it
  binding_.Write(*keep, binding_.BindPose());
}

// --- playing --------------------------------------------------------------------------------------------

void Animator::Play(const std::string& state, int layer, float normalized_time) {
  // A negative start becomes 0, but one above 1 is kept: 1.5 starts a looping state halfway
  // through its second play and shows the end of one that doesn't loop.
  if (int s = StateIndex(state, layer); s >= 0) JumpTo(layer, s, std::max(0.0f, normalized_time));
}

void Animator::CrossFade(const std::string& state, float normalized_duration, int layer) {
  int s = StateIndex(state, layer);
  if (s < 0) return;
  // StateIndex has already checked the controller and the layer. During a fade `current` is the
  // destination, so its length counts; if that is 2 s, a duration of 0.25 fades for 0.5 s,
  // whatever the state's speed.
  const State& from = StateOf(layer, layers_[layer].current);
  StartFade(layer, s, normalized_duration * Length(from, MotionWeights(from)));
}

void Animator::CrossFadeFixed(const std::string& state, float seconds, int layer) {
  int s = StateIndex(state, layer);
  if (s >= 0) StartFade(layer, s, seconds);
}

// Drops a running fade with its source, so the new state shows at full weight in the next pose.
void Animator::JumpTo(int layer, int state, double normalized_time) {
  LayerRun& run = layers_[layer];
  run.current = {state, normalized_time, true};
  run.source = {};
  run.fading = false;
}

void Animator::StartFade(int layer, int state, double seconds) {
  // Written this way round, the test also sends NaN to the jump. Past it fade_seconds is above 0,
  // which EvaluatePose needs to divide by it.
  if (!(seconds > 0)) {
    JumpTo(layer, state, 0);
    return;
  }
  LayerRun& run = layers_[layer];
  if (run.fading) {
    // Interrupted: fade out from what the layer showed.
    const size_t n = pose_.size();
    // These rows keep the last evaluated pose until EvaluatePose refills them. They already
    // contain the share of an earlier frozen pose, so repeated interruptions need only one
    // snapshot.
    std::copy_n(layer_sum_.begin() + layer * n, n, frozen_sum_.begin() + layer * n);
    std::copy_n(layer_cover_.begin() + layer * n, n, frozen_cover_.begin() + layer * n);
    // With no source playback left, neither of the interrupted states advances or fires events any
    // more.
    run.source = {};
  } else {
    run.source = run.current;
  }
  run.current = {state, 0, true};
  run.fading = true;
  run.fade_seconds = seconds;
  run.fade_elapsed = 0;
}

const std::string& Animator::CurrentStateName(int layer) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  if (!HasLayer(layer)) return kNone;
  // Compiled states keep the order of the description's, so one index serves both.
  return controller_->Desc().layers[layer].states[layers_[layer].current.state].name;
}

bool Animator::IsInState(int layer, const std::string& state) const {
  return HasLayer(layer) && CurrentStateName(layer) == state;
}

float Animator::NormalizedTime(int layer) const {
  return HasLayer(layer) ? static_cast<float>(layers_[layer].current.time) : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (HasLayer(layer)) layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::LayerWeight(int layer) const {
  return HasLayer(layer) ? layers_[layer].weight : 0.0f;
}

// --- parameters -----------------------------------------------------------------------------------------

void Animator::SetFloat(const std::string& name, float value) {
  int p = ParameterIndex(name, ParameterType::Float);
  if (p < 0) return;
  // Infinity in a 2D blend would make each raw weight 0 and then divide 0 by 0, and NaN would
  // spread through the weights into the pose.
  if (std::isfinite(value))
    params_[p] = value;
  else
    Report("parameter '" + name + "' given a value that is not a number");
}
void Animator::SetInt(const std::string& name, int value) {
  if (int p = ParameterIndex(name, ParameterType::Int); p >= 0) params_[p] = static_cast<float>(value);
}
void Animator::SetBool(const std::string& name, bool value) {
  if (int p = ParameterIndex(name, ParameterType::Bool); p >= 0) params_[p] = value ? 1.0f : 0.0f;
}
// Setting it twice before a transition takes it counts once.
void Animator::SetTrigger(const std::string& name) {
  if (int p = ParameterIndex(name, ParameterType::Trigger); p >= 0) params_[p] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
  if (int p = ParameterIndex(name, ParameterType::Trigger); p >= 0) params_[p] = 0;
}
float Animator::GetFloat(const std::string& name) const {
  int p = ParameterIndex(name, ParameterType::Float);
  return p >= 0 ? params_[p] : 0.0f;
}
int Animator::GetInt(const std::string& name) const {
  int p = ParameterIndex(name, ParameterType::Int);
  return p >= 0 ? static_cast<int>(params_[p]) : 0;
}
bool Animator::GetBool(const std::string& name) const {
  int p = ParameterIndex(name, ParameterType::Bool);
  return p >= 0 && params_[p] != 0;
}

// --- checks of the game's calls ---------------------------------------------------------------------------

void Animator::Report(const std::string& problem) const {
  // The text itself is the key: a mistake repeated every frame logs one line, while the same
  // mistake with another name logs its own. The list is kept when the controller is swapped.
  if (std::find(reported_.begin(), reported_.end(), problem) != reported_.end()) return;
  reported_.push_back(problem);
  GetEngine().LogLine("Animator on '" + Object().Name() + "': " + problem);
}

bool Animator::HasLayer(int layer) const {
  if (!controller_) {
    Report("no controller is set");
    return false;
  }
  if (layer >= 0 && layer < LayerCount()) return true;
  Report("no layer " + std::to_string(layer) + " in controller '" + controller_->Name() + "'");
  return false;
}

int Animator::StateIndex(const std::string& state, int layer) const {
  if (!HasLayer(layer)) return -1;
  int s = controller_->FindState(layer, state);
  if (s < 0) Report("no state '" + state + "' in layer " + std::to_string(layer));
  return s;
}

int Animator::ParameterIndex(const std::string& name, ParameterType type) const {
  if (!controller_) {
    Report("no controller is set");
    return -1;
  }
  int p = controller_->FindParameter(name);
  if (p < 0) {
    Report("no parameter '" + name + "'");
    return -1;
  }
  ParameterType actual = controller_->Desc().parameters[p].type;
  // The exception works one way only: SetTrigger on a bool parameter is refused.
  if (actual == type || (type == ParameterType::Bool && actual == ParameterType::Trigger)) return p;
  Report("parameter '" + name + "' is of another type");
  return -1;
}

// --- one update -----------------------------------------------------------------------------------------

void Animator::Update(double dt) {
  if (!controller_) return;
  // pending_ holds raw pointers into clips that belong to this controller, so it has to live until
  // the last event is sent.
  const std::shared_ptr<const AnimatorController> controller = controller_;  // events may swap it
  pending_.clear();
  binding_.Refresh(Object(), *controller);
  // At speed 0 the layers are still visited, so transitions can start and the pose is still
  // written.
  const double step = dt * std::max(0.0f, speed);
  for (int layer = 0; layer < LayerCount(); ++layer) AdvanceLayer(layer, step);
  EvaluatePose();
  if (!binding_.Write(*controller, pose_)) return;
  const uint32_t generation = binding_.Generation();
  for (size_t i = 0; i < pending_.size(); ++i) {
    const ClipEvent& e = *pending_[i];
    if (!Object().SendMessage(e.method, e.arg)) Report("no component takes the event " + e.method);
    // Tested after each event, so the rest don't fire on an object that has gone inactive or for a
    // state machine that was replaced.
    if (!IsActiveAndEnabled() || binding_.Generation() != generation) return;
  }
}

const AnimatorController::State& Animator::StateOf(int layer, const Playback& playback) const {
  return controller_->Layers()[layer].states[playback.state];
}

void Animator::AdvanceLayer(int layer, double dt) {
  LayerRun& run = layers_[layer];
  const State& state = StateOf(layer, run.current);
  // Advancing comes before the transition tests, which need the span just covered. It also puts
  // the destination's events ahead of the source's in pending_.
  const Span span = Advance(state, run.current, dt);
  if (run.fading) {
    if (run.source.state >= 0) Advance(StateOf(layer, run.source), run.source, dt);
    // Fade time follows the animator's speed but not the speed of either state.
    run.fade_elapsed += dt;
    // The slack ends a 0.25 s fade after five steps of 0.05 even if their sum falls a hair short.
    // Returning here means no transition is tested while a fade runs, so only calls such as
    // CrossFade or Play can interrupt one.
    if (run.fade_elapsed < run.fade_seconds - kFadeEpsilon) return;
    run.source = {};
    run.fading = false;
  }
  const bool loops = Loops(state, Length(state, MotionWeights(state)));
  const AnimatorController::Layer& info = controller_->Layers()[layer];
  // These go before the state's own transitions, and the first one ready wins, so a layer takes at
  // most one per update. Skipping the current state keeps a condition that stays true from
  // restarting it each time.
  for (const Transition& t : info.from_any_state)
    if (t.to != run.current.state && Ready(t, span, loops)) {
      Take(layer, t);
      return;
    }
  for (const Transition& t : state.transitions)
    if (Ready(t, span, loops)) {
      Take(layer, t);
      return;
    }
}

Animator::Span Animator::Advance(const State& state, Playback& playback, double dt) {
  std::span<const float> weights = MotionWeights(state);
  const double length = Length(state, weights);
  const float param = state.speed_parameter >= 0 ? params_[state.speed_parameter] : 1.0f;
  // Clamped because Span and LoopRange expect time to run forward; a negative speed holds the
  // state still.
  const double rate = std::max(0.0f, state.speed * param);
  Span span{playback.time, playback.time, playback.fresh};
  // Seconds become a share of the length: 0.1 s at rate 2 in a 0.5 s state moves 0.4 forward.
  span.to =
      length > 0 ? span.from + dt * rate / length : std::max(span.from, 1.0);  // a still pose is done at once
  playback.time = span.to;
  playback.fresh = false;
  // Of equal weights max_element picks the first, so an even blend fires the earlier motion's
  // events.
  size_t heaviest = std::max_element(weights.begin(), weights.end()) - weights.begin();
  CollectEvents(*state.motions[heaviest].clip, span, Loops(state, length));
  return span;
}

void Animator::CollectEvents(const AnimationClip& clip, const Span& span, bool loops) {
  if (clip.events.empty()) return;
  auto [first, last] = LoopRange(span.Lower(), span.Upper(), loops);
  // Going loop by loop keeps time order, provided clip.events is sorted. In a 0.4 s clip an event
  // at 0.2 s is tried at 0.5, 1.5 and so on. A still pose has its events at 0, so they fire once,
  // when it starts there.
  for (double k = first; k <= last; ++k)
    for (const ClipEvent& e : clip.events)
      if (span.Passes(k + (clip.length > 0 ? e.time / clip.length : 0.0))) pending_.push_back(&e);
}

bool Animator::Ready(const Transition& t, const Span& span, bool loops) const {
  if (t.exit_time) {
    const double at = *t.exit_time;
    bool reached = false;
    // Without looping the exit time stays reached, so a condition that turns true later still
    // passes. In a looping state it counts only in the update that passes it: 0.9 comes round at
    // 0.9, 1.9 and 2.9, while 2.5 comes once, in the third play.
    if (!loops) {
      reached = span.Upper() >= at;
    } else if (at >= 1) {
      reached = span.Passes(at);
    } else {
      auto [first, last] = LoopRange(span.Lower(), span.Upper(), true);
      for (double k = first; k <= last && !reached; ++k) reached = span.Passes(k + at);
    }
    if (!reached) return false;
  }
  // An empty list passes, leaving the decision to the exit time.
  for (const AnimatorController::Condition& c : t.conditions)
    if (!Holds(c, params_[c.parameter])) return false;
  return true;
}

// Triggers are cleared only here, so one that still waits for an exit time stays set. Layers
// advance in order: a trigger taken by layer 0 is already gone when layer 1 tests it in the same
// update.
void Animator::Take(int layer, const Transition& t) {
  for (const AnimatorController::Condition& c : t.conditions)
    if (c.mode == ConditionMode::Trigger) params_[c.parameter] = 0;
  double seconds = t.duration;
  if (!t.fixed_duration) {
    // Must be read before StartFade replaces `current` with the destination.
    const State& from = StateOf(layer, layers_[layer].current);
    seconds *= Length(from, MotionWeights(from));
  }
  StartFade(layer, t.to, seconds);
}

// --- the pose -------------------------------------------------------------------------------------------

void Animator::EvaluatePose() {
  const size_t n = pose_.size();
  std::copy(binding_.BindPose().begin(), binding_.BindPose().end(), pose_.begin());
  for (int layer = 0; layer < LayerCount(); ++layer) {
    const LayerRun& run = layers_[layer];
    float* sum = layer_sum_.data() + layer * n;
    float* cover = layer_cover_.data() + layer * n;
    // AddPlayback only adds, so the rows must start at 0.
    std::fill_n(sum, n, 0.0f);
    std::fill_n(cover, n, 0.0f);
    // A fade that Take has just started gives 0, so this update still shows the source alone.
    // AdvanceLayer ends a fade that has run its time, so f stays below 1 while fading.
    const float f = run.fading ? static_cast<float>(run.fade_elapsed / run.fade_seconds) : 1.0f;
    AddPlayback(StateOf(layer, run.current), run.current, f, sum, cover);
    if (run.fading && run.source.state >= 0) {
      AddPlayback(StateOf(layer, run.source), run.source, 1 - f, sum, cover);
    } else if (run.fading) {
      const float* frozen_sum = frozen_sum_.data() + layer * n;
      const float* frozen_cover = frozen_cover_.data() + layer * n;
      for (size_t ch = 0; ch < n; ++ch) {
        sum[ch] += (1 - f) * frozen_sum[ch];
        cover[ch] += (1 - f) * frozen_cover[ch];
      }
    }
    // The part not covered comes from below. With 10 below, a clip value of 20 and cover 0.5, sum
    // is 10 and the result 10 + (10 - 0.5 * 10) = 15; at layer weight 0.5 it is 12.5. A channel
    // the layer doesn't touch has 0 in both and keeps its value.
    for (size_t ch = 0; ch < n; ++ch) pose_[ch] += run.weight * (sum[ch] - cover[ch] * pose_[ch]);
  }
}

void Animator::AddPlayback(const State& state, const Playback& playback, float weight, float* sum,
                           float* cover) {
  if (weight <= 0) return;
  std::span<const float> weights = MotionWeights(state);
  const bool loops = Loops(state, Length(state, weights));
  // Time 2.3 reads 0.3 of a looping state but the very end of one that doesn't loop.
  const double into = loops ? playback.time - std::floor(playback.time) : std::min(playback.time, 1.0);
  for (size_t m = 0; m < state.motions.size(); ++m) {
    if (weights[m] <= 0) continue;
    const AnimatorController::Motion& motion = state.motions[m];
    // Blended motions share normalized time, not seconds: at 0.5 a 1 s clip is read at 0.5 s and a
    // 0.6 s clip at 0.3 s, which keeps their cycles in step.
    const float time = static_cast<float>(into * motion.clip->length);
    const float w = weight * weights[m];
    for (size_t t = 0; t < motion.clip->tracks.size(); ++t) {
      const int ch = motion.channel_of_track[t];
      sum[ch] += w * motion.clip->tracks[t].Evaluate(time);
      cover[ch] += w;
    }
  }
}

// The weights add up to 1 for each kind of blend; Length and the cover sums in AddPlayback build
// on that.
std::span<const float> Animator::MotionWeights(const State& state) {
  const size_t n = state.motions.size();
  float* w = blend_weights_.data();
  std::fill_n(w, n, 0.0f);
  const auto& motions = state.motions;
  if (state.blend == BlendKind::None) {
    w[0] = 1;
  } else if (state.blend == BlendKind::Blend1D) {
    const float x = params_[state.blend_x];
    if (x <= motions.front().threshold) {
      w[0] = 1;
    } else if (x >= motions.back().threshold) {
      w[n - 1] = 1;
    } else {
      size_t i = 1;
      while (x > motions[i].threshold) ++i;  // x is above motion i - 1's threshold
      // Thresholds 0, 1 and 3 with x = 2 stop at i = 2 and give u = 0.5. The divisor can't be 0,
      // even with equal thresholds, since x is above the lower one and not above the upper one.
      const float u = (x - motions[i - 1].threshold) / (motions[i].threshold - motions[i - 1].threshold);
      w[i - 1] = 1 - u;
      w[i] = u;
    }
  } else {
    const Vec2 at{params_[state.blend_x], params_[state.blend_y]};
    float total = 0;
    for (size_t i = 0; i < n; ++i) {
      const Vec2 d = at - motions[i].position;
      const float d2 = d.x * d.x + d.y * d.y;
      // Right on a motion the inverse would blow up, so that motion takes all the weight and those
      // already written are cleared.
      if (d2 < 1e-8f) {
        std::fill_n(w, n, 0.0f);
        w[i] = 1;
        return {w, n};
      }
      // Inverse squared distance: motions at distances 1 and 2 get 1 and 0.25, which the division
      // below turns into 0.8 and 0.2.
      w[i] = 1 / d2;
      total += w[i];
    }
    for (size_t i = 0; i < n; ++i) w[i] /= total;
  }
  return {w, n};
}

// A weighted average: clips of 1 s and 0.6 s at half weight each make a state of 0.8 s, so its
// pace shifts smoothly with the blend.
double Animator::Length(const State& state, std::span<const float> weights) const {
  double length = 0;
  for (size_t m = 0; m < state.motions.size(); ++m) length += weights[m] * state.motions[m].clip->length;
  return length;
}

}  // namespace eng
