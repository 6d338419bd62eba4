// The events of the recorder and the player. A handler is attached under its owner: attaching again
// replaces the owner's handler, so handlers never stack.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {
class AudioClip;
}

template <class... Args>
class TalkEvent {
 public:
  void Attach(const void* owner, std::function<void(Args...)> handler) {
    Detach(owner);
    handlers_.emplace_back(owner, std::move(handler));
  }
  void Detach(const void* owner) {
    std::erase_if(handlers_, [owner](const auto& h) { return h.first == owner; });
  }
  bool HasHandlers() const { return !handlers_.empty(); }
  void Raise(Args... args) {
    // A copy: a handler may detach (or attach) while the event runs.
    auto handlers = handlers_;
    for (auto& [owner, handler] : handlers) handler(args...);
  }

 private:
  std::vector<std::pair<const void*, std::function<void(Args...)>>> handlers_;
};

using AudioRecorderEvent = TalkEvent<>;
using AudioRecorderClipEvent = TalkEvent<std::shared_ptr<eng::AudioClip>>;
using AudioPlayerEvent = TalkEvent<>;
using AudioPlayerBoolEvent = TalkEvent<bool>;
