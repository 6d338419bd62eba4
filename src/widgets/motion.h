// The scenes' animations, written as a scene editor's clips: tracks of keys on an object and its
// children, and small state machines whose one-off states go back to a resting state at their end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"

namespace content {

struct Track {
  std::string path{};  // "" for the animated object, else child names from it ("Lid", "Body/Burst")
  eng::AnimatedProperty property = eng::AnimatedProperty::PositionY;
  std::vector<eng::Keyframe> keys{};
};

std::shared_ptr<const eng::AnimationClip> MakeClip(std::string name, float length, bool loop,
                                                   std::vector<Track> tracks,
                                                   std::vector<eng::ClipEvent> events = {});

struct MotionState {
  std::string name{};
  std::shared_ptr<const eng::AnimationClip> clip{};
  std::string then{};  // the state taken at the clip's end; empty: it holds its last pose (or loops)
};

// The first state is the default one.
std::shared_ptr<const eng::AnimatorController> MakeMachine(std::string name, std::vector<MotionState> states);

// Gives `object` an animator playing `machine`; call it once the object's children are built (their
// rest pose is read then). `unscaled`: runs on real time, as fades over a paused game do.
eng::Animator* Animate(eng::GameObject& object, std::shared_ptr<const eng::AnimatorController> machine,
                       bool unscaled = false);

}  // namespace content
