/*
 * Sends queued answers oldest first from a swapped-out list, so receivers may push.
 */
#include "host/host_answers.h"

namespace game {

void AnswerQueue::Deliver(eng::Engine& engine) {
  std::vector<HostAnswer> now;
  now.swap(pending_);
  for (const HostAnswer& a : now) engine.SendMessage(a.object, a.method, a.arg);
}

}  // namespace game
