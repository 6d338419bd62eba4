#include "engine/animation/animator.h"

namespace eng {
void Animator::UpdateAll(Engine&) {}
}  // namespace eng
