/*
 * Builds the finger's endless one-second bob: with y = 100 and amplitude = 20 it goes 100, 120,
 * 100, and equal end keys keep the loop free of a jump.
 */
#include "widgets/hint_motion.h"

#include "widgets/motion.h"

namespace content::motions {

std::shared_ptr<const eng::AnimatorController> FingerBob(float y, float amplitude) {
  using P = eng::AnimatedProperty;
  const auto key = [](float t, float v) {
    return eng::Keyframe{.time = t, .value = v, .interp = eng::Interp::Smooth};
  };
  return MakeMachine(
      "FingerBob",
      {{"Bob",
        MakeClip("Bob", 1, true, {{"", P::PositionY, {key(0, y), key(0.5f, y + amplitude), key(1, y)}}})}});
}

}  // namespace content::motions
