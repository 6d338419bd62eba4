// Which pairs of collision objects touch, step by step, and the enter / stay / exit events that
// follow, held until the world dispatches them. Pairs are keyed by member ids, so the events come in
// the same order on every run.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/contact_event.h"

namespace eng {

// One side of a touching pair: a collision object of the world.
struct ContactSide {
  uint32_t member = 0;  // id of the collision object in its world
  ObjectRef object;
  std::string tag;
};

struct ContactPair {
  ContactSide a, b;
  bool trigger = false;
  Vec3 point;          // world, the deepest point
  Vec3 normal;         // unit, from b toward a
  float distance = 0;  // of the deepest point, negative when they overlap
};

class ContactTracker {
 public:
  // During a step: the pair touches. The deepest point of the frame is kept.
  void Touch(ContactPair pair);
  // After the frame's steps: events for the pairs that began, went on and ended.
  void EndFrame();
  // A collision object left the world: its pairs end now.
  void Leave(uint32_t member);
  // Delivers the events held to the components of both objects, in order, then drops them. Events
  // added meanwhile (an object deactivated by a receiver) are delivered too.
  void Dispatch();
  void Clear();

 private:
  using Key = std::pair<uint32_t, uint32_t>;  // member ids, lower first
  struct Held {
    ContactPhase phase;
    ContactPair pair;
  };

  std::map<Key, ContactPair> touching_;    // as of the last frame that stepped
  std::map<Key, ContactPair> this_frame_;  // seen during the current frame's steps
  std::vector<Held> held_;
};

}  // namespace eng
