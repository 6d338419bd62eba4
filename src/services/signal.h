// A broadcast to several listeners. Each listener is connected under an owner and called by Emit at
// once, in the order of connection. An owner has one listener: connecting it again replaces the old
// one, so listeners never stack. A listener disconnected during an emit is not called by it; one
// connected during an emit is first called by the next. A component owner that is gone is skipped and
// its listener dropped. Listeners connect at run time (at creation, activation or in the content's
// wiring), never from static initialisers; a class-wide signal is emptied by its class's reset.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/component.h"

namespace game {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  // Called while the component lives.
  void Connect(eng::Component* owner, Listener listener) { Add(owner, owner, std::move(listener)); }
  // Called until disconnected: for owners that are not components.
  void Connect(const void* owner, Listener listener) { Add(owner, nullptr, std::move(listener)); }
  void Disconnect(const void* owner) {
    for (Entry& e : entries_)
      if (e.owner == owner) e.removed = true;
    Prune();
  }
  void Emit(Args... args) {
    ++emitting_;
    const size_t connected = entries_.size();  // those connected by a listener wait for the next emit
    for (size_t i = 0; i < connected; ++i) {
      Entry& e = entries_[i];
      if (e.removed) continue;
      if (e.watched && !e.component) {
        e.removed = true;
        continue;
      }
      std::shared_ptr<Listener> listener = e.listener;  // kept: the call may connect others, moving entries
      (*listener)(args...);
    }
    --emitting_;
    Prune();
  }
  void Reset() { *this = Signal(); }

 private:
  struct Entry {
    const void* owner;
    eng::Ref<eng::Component> component;
    bool watched;  // the owner is a component: its listener goes with it
    std::shared_ptr<Listener> listener;
    bool removed = false;
  };

  void Add(const void* owner, eng::Component* component, Listener listener) {
    Disconnect(owner);
    entries_.push_back(
        {owner, component, component != nullptr, std::make_shared<Listener>(std::move(listener))});
  }
  // Entries are only erased between emits, so an emit's indices stay valid.
  void Prune() {
    if (emitting_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  }

  std::vector<Entry> entries_;
  int emitting_ = 0;
};

}  // namespace game
