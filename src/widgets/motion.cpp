/*
 * Turns short descriptions of tracks and states into the engine's clips and controllers, and puts
 * an animator on an object to play them. Clips are made first, then the states that hold them,
 * then the machine that Animate takes.
 */
#include "widgets/motion.h"

namespace content {

std::shared_ptr<const eng::AnimationClip> MakeClip(std::string name, float length, bool loop,
                                                   std::vector<Track> tracks,
                                                   std::vector<eng::ClipEvent> events) {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->loop = loop;
  for (Track& t : tracks)
    clip->tracks.push_back({.path = std::move(t.path), .property = t.property, .keys = std::move(t.keys)});
  clip->events = std::move(events);
  return clip;
}

std::shared_ptr<const eng::AnimatorController> MakeMachine(std::string name,
                                                           std::vector<MotionState> states) {
  eng::AnimatorLayer layer{.name = "Base"};
  for (MotionState& s : states) {
    layer.states.push_back({.name = s.name, .clip = s.clip});
    // The exit time is a fraction of the clip, so 1.0 leaves at its end, and a duration of 0
    // switches without blending. A state "Open" with then = "Idle" plays once and cuts to "Idle".
    if (!s.then.empty())
      layer.transitions.push_back({.from = s.name, .to = s.then, .exit_time = 1.0f, .duration = 0});
  }
  return std::make_shared<const eng::AnimatorController>(
      eng::ControllerDesc{.name = std::move(name), .layers = {std::move(layer)}});
}

eng::Animator* Animate(eng::GameObject& object, std::shared_ptr<const eng::AnimatorController> machine,
                       bool unscaled) {
  auto* anim = object.Add<eng::Animator>();
  // The clock is chosen before the controller is set, so the machine is on the right time from its
  // start.
  if (unscaled) anim->update_mode = eng::AnimatorUpdateMode::Unscaled;
  anim->SetController(std::move(machine));
  return anim;
}

}  // namespace content
