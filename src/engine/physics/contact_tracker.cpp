/*
 * Turns the touches of a frame's sub-steps into one event per pair. Touch gathers them in
 * this_frame_, EndFrame compares that with touching_ and queues the events in held_, and Dispatch
 * hands them to both objects. Leave queues the exits of a departing member at once.
 */
#include "engine/physics/contact_tracker.h"

#include "engine/component.h"
#include "engine/object.h"

namespace eng {
namespace {

void Deliver(const ObjectRef& receiver, const ContactEvent& event) {
  // Index loop and a fresh look-up each time: a receiver may add components or remove the object.
  for (size_t i = 0;; ++i) {
    GameObject* o = receiver.get();
    if (!o || !o->ActiveInHierarchy() || i >= o->Components().size()) return;
    Component* c = o->Components()[i].get();
    if (c->IsActiveAndEnabled() && !c->IsRemoving()) c->OnContact(event);
  }
}

}  // namespace

void ContactTracker::Touch(ContactPair pair) {
  // Pairs reported as (7, 3) and (3, 7) share one key; the normal runs from b toward a, so it
  // flips with the swap.
  if (pair.b.member < pair.a.member) {
    std::swap(pair.a, pair.b);
    pair.normal = -pair.normal;
  }
  Key key{pair.a.member, pair.b.member};
  auto [it, added] = this_frame_.try_emplace(key, pair);
  // Smaller is deeper: -0.02 replaces -0.01.
  if (!added && pair.distance < it->second.distance) it->second = pair;
}

void ContactTracker::EndFrame() {
  for (auto& [key, pair] : this_frame_)
    held_.push_back({touching_.count(key) ? ContactPhase::Stay : ContactPhase::Enter, pair});
  // An ended pair has no new contact, so its exit carries the last one stored.
  for (auto& [key, pair] : touching_)
    if (!this_frame_.count(key)) held_.push_back({ContactPhase::Exit, pair});
  touching_.swap(this_frame_);
  this_frame_.clear();
}

void ContactTracker::Leave(uint32_t member) {
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (it->first.first == member || it->first.second == member) {
      held_.push_back({ContactPhase::Exit, it->second});
      it = touching_.erase(it);
    } else {
      ++it;
    }
  }
  // Touches from an unfinished frame have no Enter queued yet, so they go without an event.
  std::erase_if(this_frame_, [member](const auto& entry) {
    return entry.first.first == member || entry.first.second == member;
  });
}

void ContactTracker::Dispatch() {
  for (size_t i = 0; i < held_.size(); ++i) {
    Held h = held_[i];  // a copy: receivers may add events
    const ContactPair& p = h.pair;
    Deliver(p.a.object, {h.phase, p.trigger, p.b.object, p.b.tag, p.point, p.normal});
    // Negated, so that the normal points toward the receiver here too.
    Deliver(p.b.object, {h.phase, p.trigger, p.a.object, p.a.tag, p.point, -p.normal});
  }
  held_.clear();
}

void ContactTracker::Clear() {
  touching_.clear();
  this_frame_.clear();
  held_.clear();
}

}  // namespace eng
