/*
 * Chained calls fill one controller description with parameters, layers, states and transitions,
 * and Build turns it into a controller. States and transitions go to the newest layer, so a layer
 * has to be finished before the next one is begun. The setters return the machine itself, which is
 * what lets calls be chained.
 */
#include "content/pet/pet_machine.h"

#include <stdexcept>

namespace content::pet {

Machine& Machine::Int(std::string name, float value) {
  desc_.parameters.push_back({std::move(name), eng::ParameterType::Int, value});
  return *this;
}

Machine& Machine::Float(std::string name, float value) {
  desc_.parameters.push_back({std::move(name), eng::ParameterType::Float, value});
  return *this;
}

// A bool is stored as a float like the other parameters: 1 for true, 0 for false.
Machine& Machine::Bool(std::string name, bool value) {
  desc_.parameters.push_back({std::move(name), eng::ParameterType::Bool, value ? 1.0f : 0.0f});
  return *this;
}

Machine& Machine::Layer(std::string name, float weight) {
  desc_.layers.push_back({.name = std::move(name), .weight = weight});
  return *this;
}

// Looks up the last layer afresh on each call, so a new Layer call redirects what follows. With no
// layer yet it throws, naming the machine.
eng::AnimatorLayer& Machine::Current() {
  if (desc_.layers.empty()) throw std::invalid_argument(desc_.name + ": a state needs a layer first");
  return desc_.layers.back();
}

Machine& Machine::State(std::string name, std::shared_ptr<eng::AnimationClip> clip) {
  Current().states.push_back({.name = std::move(name), .clip = std::move(clip)});
  return *this;
}

// The poses arrive by value, so their clips can be moved out. The state is added only once it is
// complete.
Machine& Machine::Blend2D(std::string name, std::string x, std::string y,
                          std::vector<std::pair<eng::Vec2, std::shared_ptr<eng::AnimationClip>>> poses) {
  eng::AnimatorState state{.name = std::move(name),
                           .blend = eng::BlendKind::Blend2D,
                           .blend_x = std::move(x),
                           .blend_y = std::move(y)};
  for (auto& [at, clip] : poses) state.motions.push_back({.clip = std::move(clip), .position = at});
  Current().states.push_back(std::move(state));
  return *this;
}

// Poses are stored in the order given and are not sorted here, so the caller has to list
// thresholds ascending.
Machine& Machine::Blend1D(std::string name, std::string x,
                          std::vector<std::pair<float, std::shared_ptr<eng::AnimationClip>>> poses) {
  eng::AnimatorState state{
      .name = std::move(name), .blend = eng::BlendKind::Blend1D, .blend_x = std::move(x)};
  for (auto& [threshold, clip] : poses)
    state.motions.push_back({.clip = std::move(clip), .threshold = threshold});
  Current().states.push_back(std::move(state));
  return *this;
}

// The fixed duration makes `fade` seconds, while `exit_time` counts plays of the state: 3 on a
// looping clip means after three rounds.
Machine& Machine::Then(const std::string& from, const std::string& to, float fade, float exit_time) {
  Current().transitions.push_back(
      {.from = from, .to = to, .exit_time = exit_time, .duration = fade, .fixed_duration = true});
  return *this;
}

Machine& Machine::ThenIf(const std::string& from, const std::string& to,
                         std::vector<eng::AnimatorCondition> conditions, float fade, float exit_time) {
  Current().transitions.push_back({.from = from,
                                   .to = to,
                                   .conditions = std::move(conditions),
                                   .exit_time = exit_time,
                                   .duration = fade,
                                   .fixed_duration = true});
  return *this;
}

// Adds one transition per idle, told apart by index: with three idles, "Iddle" at 1 matches only
// the second. A value outside the list matches none, and `from` then has no way out through these.
Machine& Machine::BackToIddle(const std::string& from, const std::vector<std::string>& iddles, float fade) {
  for (size_t i = 0; i < iddles.size(); ++i)
    ThenIf(from, iddles[i], {Equals("Iddle", static_cast<float>(i))}, fade);
  return *this;
}

// The description is const here and so is not moved from; the machine keeps it after building.
std::shared_ptr<eng::AnimatorController> Machine::Build() const {
  return std::make_shared<eng::AnimatorController>(desc_);
}

eng::AnimatorCondition Equals(std::string parameter, float value) {
  return {std::move(parameter), eng::ConditionMode::Equals, value};
}

eng::AnimatorCondition Greater(std::string parameter, float value) {
  return {std::move(parameter), eng::ConditionMode::Greater, value};
}

eng::AnimatorCondition IsTrue(std::string parameter) {
  return {std::move(parameter), eng::ConditionMode::True, 0};
}

}  // namespace content::pet
