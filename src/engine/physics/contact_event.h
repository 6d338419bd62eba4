// What Component::OnContact receives: a touch between this object's collider and another one, or a
// trigger overlap, as the physics world found it during its step.
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/math.h"

namespace eng {

enum class ContactPhase { Enter, Stay, Exit };

struct ContactEvent {
  ContactPhase phase = ContactPhase::Enter;  // began this frame, goes on, or ended
  bool trigger = false;                      // one of the two is a trigger: they overlap, nothing pushes
  ObjectRef other;        // the other object; no longer resolves once removed: test it before use
  std::string other_tag;  // its tag when they touched, kept after it is removed
  Vec3 point;             // world position of the deepest contact point
  Vec3 normal;            // unit, from the other object toward this one
};

}  // namespace eng
