/*
 * Passes a component's requests on to the engine, which runs its routines and delayed calls, and
 * converts message arguments to the type a receiver wants. The engine is reached through the
 * object, so these requests need a component that is already attached.
 */
#include "engine/component.h"

#include <charconv>

#include "engine/compat.h"
#include "engine/engine.h"

namespace eng {

Component::~Component() = default;

bool Component::IsActiveAndEnabled() const {
  // The null test comes before the object is used: an unattached component counts as inactive.
  return enabled_ && !removing_ && object_ && !object_->IsRemoving() && object_->ActiveInHierarchy();
}

void Component::RemoveSelf() {
  if (removing_) return;
  // Set before the engine is told, so a repeated or nested call returns early and the removal is
  // reported once.
  removing_ = true;
  GetEngine().ComponentRemoved(this);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  GetEngine().ComponentEnabled(this, enabled);
}

RoutineId Component::StartRoutine(Routine routine) {
  return GetEngine().StartRoutine(this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) {
  GetEngine().StopRoutine(id);
}
void Component::StopAllRoutines() {
  GetEngine().StopRoutines(this);
}

void Component::CallLater(double seconds, std::function<void()> fn, bool realtime) {
  GetEngine().AddDelayedCall(this, seconds, realtime, std::move(fn));
}
void Component::CancelCalls() {
  GetEngine().CancelDelayedCalls(this);
}

int ArgInt(const MessageArg& a) {
  if (auto* i = std::get_if<int>(&a)) return *i;
  // Drops the fraction, so a bool message given 0.5 receives false.
  if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
  if (auto* s = std::get_if<std::string>(&a)) {
    int v = 0;
    // Reads leading digits only: "12px" gives 12, and "px" leaves 0.
    std::from_chars(s->data(), s->data() + s->size(), v);
    return v;
  }
  return 0;
}

float ArgFloat(const MessageArg& a) {
  if (auto* f = std::get_if<float>(&a)) return *f;
  if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
  if (auto* s = std::get_if<std::string>(&a)) {
    float v = 0;
    FloatFromChars(s->data(), s->data() + s->size(), v);
    return v;
  }
  return 0;
}

std::string ArgString(const MessageArg& a) {
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&a)) {
    char buf[32];
    auto r = FloatToChars(buf, buf + sizeof buf, *f);
    // The text has no terminating zero, so r.ptr marks its end.
    return std::string(buf, r.ptr);
  }
  return {};
}

}  // namespace eng
