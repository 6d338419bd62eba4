// What the host says back: calls on named game objects, held until the app delivers them between
// frames (a phone's activity answers on its own thread; the game only ever hears it between frames).
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace game {

// A call the game made to the host, as the runner's `dump` lists it.
struct HostCall {
  std::string method;
  std::string arg;
  bool operator==(const HostCall&) const = default;
};

struct HostAnswer {
  std::string object;  // the receiving object's name ("Ads", "PermissionsForTalking")
  std::string method;
  std::string arg;
};

class AnswerQueue {
 public:
  void Push(HostAnswer answer) { pending_.push_back(std::move(answer)); }
  // Sends every answer queued so far; answers queued while delivering wait for the next delivery.
  void Deliver(eng::Engine& engine);

 private:
  std::vector<HostAnswer> pending_;
};

}  // namespace game
