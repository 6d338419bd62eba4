/*
 * Checks a controller description and compiles it into tables of indices, so that playing needs no
 * name lookups. The constructor works in a fixed order: CheckNames settles names and the shape of
 * the states, CollectChannels numbers the animated properties, and Compiler turns each layer into
 * states and transitions that refer to those numbers. Later steps lean on earlier ones, for
 * instance by using clips without a null test. Mistakes are thrown as std::invalid_argument, each
 * level adding where it happened, so a caller gets a complete controller or none.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

namespace eng {
namespace {

using Controller = AnimatorController;

// What makes two tracks share a channel. The path is compared first, so keys of one path lie next
// to each other in the map, which CollectChannels depends on.
struct ChannelKey {
  std::string path;
  AnimatedProperty property;
  std::string material_property;
  bool operator<(const ChannelKey& o) const {
    return std::tie(path, property, material_property) < std::tie(o.path, o.property, o.material_property);
  }
};
using ChannelMap = std::map<ChannelKey, int>;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::invalid_argument(where + what);
}

// The index of the item with that name, or -1.
template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}

bool IsNumber(ParameterType t) {
  return t == ParameterType::Float || t == ParameterType::Int;
}

// The result can hold null pointers; CheckNames uses this same list to find them.
std::vector<const AnimationClip*> ClipsOf(const AnimatorState& state) {
  if (state.blend == BlendKind::None) return {state.clip.get()};
  std::vector<const AnimationClip*> clips;
  for (const BlendMotion& m : state.motions) clips.push_back(m.clip.get());
  return clips;
}

void CheckNames(const ControllerDesc& desc) {
  std::set<std::string> params;
  for (const AnimatorParameter& p : desc.parameters)
    if (p.name.empty() || !params.insert(p.name).second)
      Fail("", "parameter names must be unique and not empty ('" + p.name + "')");
  if (desc.layers.empty()) Fail("", "it has no layer");
  for (const AnimatorLayer& layer : desc.layers) {
    std::string where = "layer '" + layer.name + "': ";
    if (layer.states.empty()) Fail(where, "it has no state");
    std::set<std::string> states;
    for (const AnimatorState& s : layer.states) {
      if (s.name.empty() || s.name == kAnyState || !states.insert(s.name).second)
        Fail(where, "state names must be unique, not empty and not '*' ('" + s.name + "')");
      std::string state_where = where + "state '" + s.name + "': ";
      // These two checks let later code choose between `clip` and `motions` by the blend kind
      // alone, and guarantee each state at least one motion once compiled.
      if (s.blend == BlendKind::None && (!s.clip || !s.motions.empty()))
        Fail(state_where, "a state without a blend plays one clip and has no motions");
      if (s.blend != BlendKind::None && (s.clip || s.motions.empty()))
        Fail(state_where, "a blend plays its motions' clips and no clip of its own");
      for (const AnimationClip* clip : ClipsOf(s))
        if (!clip) Fail(state_where, "a motion has no clip");
    }
  }
}

// Every property that some clip moves becomes one channel; map order groups them by path.
ChannelMap CollectChannels(const ControllerDesc& desc, std::vector<Controller::Target>& targets,
                           std::vector<Controller::Channel>& channels) {
  ChannelMap map;
  std::set<const AnimationClip*> seen;
  for (const AnimatorLayer& layer : desc.layers)
    for (const AnimatorState& state : layer.states)
      for (const AnimationClip* clip : ClipsOf(state)) {
        // States that share a clip hold the same pointer, so it is checked and collected once.
        if (!seen.insert(clip).second) continue;
        CheckClip(*clip);
        // Different clips may move the same property and then share its channel. Within one clip
        // that is refused, because both tracks would add to the same sum and count their weight
        // twice.
        std::set<ChannelKey> in_clip;
        for (const AnimationTrack& t : clip->tracks) {
          ChannelKey key{t.path, t.property, t.material_property};
          if (!in_clip.insert(key).second)
            Fail("clip '" + clip->name + "': ", "two tracks move " + std::string(PropertyName(t.property)) +
                                                    t.material_property + " of '" + t.path + "'");
          // The 0 is a placeholder; the numbers are given below, once the map is complete and
          // sorted.
          map.emplace(key, 0);
        }
      }
  // Sorted keys make a comparison with the last target enough to spot a new path. Two properties
  // of "A" and one of "B" give channels 0 to 2, with target "A" covering 0 up to but not including
  // 2, and "B" 2 up to 3.
  for (auto& [key, index] : map) {
    if (targets.empty() || targets.back().path != key.path)
      targets.push_back({key.path, static_cast<int>(channels.size()), static_cast<int>(channels.size())});
    index = static_cast<int>(channels.size());
    channels.push_back({static_cast<int>(targets.size()) - 1, key.property, key.material_property});
    targets.back().end_channel = index + 1;
  }
  return map;
}

// Keeps references only, so the description and the channel map must outlive it.
class Compiler {
 public:
  Compiler(const ControllerDesc& desc, const ChannelMap& channels) : desc_(desc), channels_(channels) {}

  Controller::Layer CompileLayer(int index) {
    const AnimatorLayer& layer = desc_.layers[index];
    std::string where = "layer '" + layer.name + "': ";
    Controller::Layer out;
    // States come first, in the description's order: transitions are attached to them below by
    // index.
    for (const AnimatorState& s : layer.states) out.states.push_back(CompileState(s, where));
    out.default_state = layer.default_state.empty() ? 0 : StateIndex(layer, layer.default_state, where);
    for (const AnimatorTransition& t : layer.transitions) {
      std::string t_where = where + "transition '" + t.from + "' -> '" + t.to + "': ";
      // Transitions keep their order within each list, and that order is their priority, as
      // Animator takes the first one ready.
      Controller::Transition compiled = CompileTransition(layer, t, t_where);
      if (t.from == kAnyState)
        out.from_any_state.push_back(std::move(compiled));
      else
        out.states[StateIndex(layer, t.from, t_where)].transitions.push_back(std::move(compiled));
    }
    return out;
  }

 private:
  Controller::State CompileState(const AnimatorState& s, const std::string& layer_where) {
    std::string where = layer_where + "state '" + s.name + "': ";
    Controller::State out;
    out.blend = s.blend;
    out.speed = s.speed;
    if (!s.speed_parameter.empty()) out.speed_parameter = FloatParameter(s.speed_parameter, where);
    if (s.blend == BlendKind::None) {
      // A single clip becomes a blend of one motion, so Animator can treat all states alike.
      out.motions.push_back(CompileMotion(*s.clip, {}));
    } else {
      out.blend_x = FloatParameter(s.blend_x, where);
      if (s.blend == BlendKind::Blend2D) out.blend_y = FloatParameter(s.blend_y, where);
      for (const BlendMotion& m : s.motions) out.motions.push_back(CompileMotion(*m.clip, m));
      // The search in Animator::MotionWeights needs ascending thresholds. Equal neighbours are
      // allowed and make the blend switch abruptly at that value.
      for (size_t i = 1; s.blend == BlendKind::Blend1D && i < s.motions.size(); ++i)
        if (s.motions[i].threshold < s.motions[i - 1].threshold)
          Fail(where, "the thresholds of a 1D blend must ascend");
    }
    // Without a flag of its own, a blend takes the one of its first motion's clip.
    out.loop = s.loop.value_or(out.motions.front().clip->loop);
    return out;
  }

  Controller::Motion CompileMotion(const AnimationClip& clip, const BlendMotion& m) {
    // Points at the clip held by the description, which the controller keeps alongside its
    // compiled layers.
    Controller::Motion out{&clip, {}, m.threshold, m.position};
    // Filled in track order, since AddPlayback uses one index for both lists. at() finds each key
    // because CollectChannels went through the same clips.
    for (const AnimationTrack& t : clip.tracks)
      out.channel_of_track.push_back(channels_.at({t.path, t.property, t.material_property}));
    return out;
  }

  Controller::Transition CompileTransition(const AnimatorLayer& layer, const AnimatorTransition& t,
                                           const std::string& where) {
    // "*" as a destination fails here, as no state can have that name.
    Controller::Transition out{StateIndex(layer, t.to, where), {}, t.exit_time, t.duration, t.fixed_duration};
    // With neither, Animator::Ready would pass at once and the state would be left on its first
    // update.
    if (t.conditions.empty() && !t.exit_time) Fail(where, "it needs a condition or an exit time");
    // The negated comparison also refuses NaN, as does the one for the duration.
    if (t.exit_time && !(*t.exit_time >= 0)) Fail(where, "the exit time must be 0 or more");
    if (!(t.duration >= 0)) Fail(where, "the duration must be 0 or more");
    for (const AnimatorCondition& c : t.conditions) {
      int p = IndexByName(desc_.parameters, c.parameter);
      if (p < 0) Fail(where, "no parameter named '" + c.parameter + "'");
      ParameterType type = desc_.parameters[p].type;
      // A trigger is accepted only in Trigger mode, the one mode for which Animator::Take resets
      // the parameter; tested as a plain bool it would stay set and pass again and again.
      bool fits = c.mode == ConditionMode::Trigger ? type == ParameterType::Trigger
                  : c.mode == ConditionMode::True || c.mode == ConditionMode::False
                      ? type == ParameterType::Bool
                      : IsNumber(type);
      if (!fits) Fail(where, "the condition does not fit the type of parameter '" + c.parameter + "'");
      out.conditions.push_back({p, c.mode, c.threshold});
    }
    return out;
  }

  // Stricter than the number test for conditions: an int parameter is refused for speeds and
  // blends.
  int FloatParameter(const std::string& name, const std::string& where) const {
    int p = IndexByName(desc_.parameters, name);
    if (p < 0 || desc_.parameters[p].type != ParameterType::Float)
      Fail(where, "no float parameter named '" + name + "'");
    return p;
  }

  static int StateIndex(const AnimatorLayer& layer, const std::string& name, const std::string& where) {
    int s = IndexByName(layer.states, name);
    if (s < 0) Fail(where, "no state named '" + name + "'");
    return s;
  }

  const ControllerDesc& desc_;
  const ChannelMap& channels_;
};

}  // namespace

AnimatorController::AnimatorController(ControllerDesc desc) : desc_(std::move(desc)) {
  try {
    CheckNames(desc_);
    ChannelMap channels = CollectChannels(desc_, targets_, channels_);
    Compiler compiler(desc_, channels);
    for (size_t i = 0; i < desc_.layers.size(); ++i) {
      layers_.push_back(compiler.CompileLayer(static_cast<int>(i)));
      // Animator sizes its scratch buffer for blend weights by this maximum.
      for (const State& s : layers_.back().states) max_motions_ = std::max(max_motions_, s.motions.size());
    }
  } catch (const std::invalid_argument& e) {
    // Puts the controller's name in front, giving for example "controller 'Fade': layer 'Base': it
    // has no state".
    throw std::invalid_argument("controller '" + desc_.name + "': " + e.what());
  }
}

// The index also addresses Animator's params_, which has the same order.
int AnimatorController::FindParameter(std::string_view name) const {
  return IndexByName(desc_.parameters, name);
}

int AnimatorController::FindState(int layer, std::string_view name) const {
  // A layer out of range gives the same -1 as an unknown name.
  if (layer < 0 || layer >= static_cast<int>(desc_.layers.size())) return -1;
  return IndexByName(desc_.layers[layer].states, name);
}

}  // namespace eng
