// A port: a small interface through which a lower layer calls the one higher component that implements
// it. `Port<I>` holds that component, generation-checked like eng::Ref: get() is null once the
// component is gone. Ports' class-wide slots are filled by the implementing component when it registers
// as its class's `instance` (game::Register, the same rule) and cleared by the class-wide reset.
#pragma once

#include <concepts>

#include "engine/component.h"

namespace game {

template <class I>
class Port {
 public:
  Port() = default;
  template <class T>
  requires std::derived_from<T, eng::Component> && std::derived_from<T, I> Port(T* component)
      : component_(component), port_(component) {}  // NOLINT: implicit, as eng::Ref
  I* get() const { return component_.get() ? port_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  eng::Ref<eng::Component> component_;
  I* port_ = nullptr;
};

}  // namespace game
