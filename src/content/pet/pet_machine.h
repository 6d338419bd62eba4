// Building the pet's state machines: states, the way back from a reaction to the idle it left, and
// the layers the rooms and scenes drive.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace content::pet {

// A machine in the making.
class Machine {
 public:
  explicit Machine(std::string name) { desc_.name = std::move(name); }

  Machine& Int(std::string name, float value = 0);
  Machine& Float(std::string name, float value = 0);
  Machine& Bool(std::string name, bool value = false);
  // A new layer; states and transitions go to the last one made.
  Machine& Layer(std::string name, float weight = 1);

  Machine& State(std::string name, std::shared_ptr<eng::AnimationClip> clip);
  // A 2D blend on two float parameters: one still pose per point.
  Machine& Blend2D(std::string name, std::string x, std::string y,
                   std::vector<std::pair<eng::Vec2, std::shared_ptr<eng::AnimationClip>>> poses);
  // A 1D blend on a float parameter, thresholds ascending.
  Machine& Blend1D(std::string name, std::string x,
                   std::vector<std::pair<float, std::shared_ptr<eng::AnimationClip>>> poses);

  // `from` goes on to `to` when it has played once, blending over `fade` seconds.
  Machine& Then(const std::string& from, const std::string& to, float fade = 0.2f, float exit_time = 1);
  // The same, only while all the conditions hold.
  Machine& ThenIf(const std::string& from, const std::string& to,
                  std::vector<eng::AnimatorCondition> conditions, float fade = 0.2f, float exit_time = 1);
  // At its end `from` goes back to the idle that the int parameter "Iddle" names (by its index in
  // `iddles`; the idle clips set it with the pet's RememberIddle).
  Machine& BackToIddle(const std::string& from, const std::vector<std::string>& iddles, float fade = 0.25f);

  // Throws std::invalid_argument naming the first mistake.
  std::shared_ptr<eng::AnimatorController> Build() const;

 private:
  eng::AnimatorLayer& Current();
  eng::ControllerDesc desc_;
};

eng::AnimatorCondition Equals(std::string parameter, float value);
eng::AnimatorCondition Greater(std::string parameter, float value);
eng::AnimatorCondition IsTrue(std::string parameter);

}  // namespace content::pet
