// The single-instance pattern of the game's controllers: the first live one registers itself as the
// class-wide `instance`; an instance whose object was removed (or whose scene was unloaded) no longer
// counts, so the next scene's controller takes over.
#pragma once

#include "engine/engine.h"
#include "services/port.h"

namespace game {

// Registers `self` unless a live instance exists. Returns whether `self` is now the instance.
template <class T>
bool Register(eng::Ref<T>& instance, T* self) {
  if (instance) return instance.get() == self;
  instance = self;
  return true;
}

// A port's slot, by the same rule: the implementing component fills it where it registers `instance`.
template <class I, class T>
bool Register(Port<I>& slot, T* self) {
  if (slot) return slot.get() == self;
  slot = self;
  return true;
}

// The usual rule: a later copy removes its whole object.
template <class T>
bool RegisterOrRemoveObject(eng::Ref<T>& instance, T* self) {
  if (Register(instance, self)) return true;
  self->GetEngine().Remove(&self->Object());
  return false;
}

// Show or hide an object that may be missing.
inline void SetActive(const eng::ObjectRef& o, bool active) {
  if (eng::GameObject* g = o.get()) g->SetActive(active);
}

inline bool IsShown(const eng::ObjectRef& o) {
  eng::GameObject* g = o.get();
  return g && g->ActiveInHierarchy();
}

}  // namespace game
