// Components: the game's code, attached to objects. The engine calls their hooks in the order of
// lifecycle.h, routes touches over their object to them, and owns their routines and delayed calls.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <variant>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace eng {

struct ContactEvent;  // engine/physics/contact_event.h

// A touch over an object, as the hooks see it. Positions are 0..1 over the game view from the top left.
struct Touch {
  Vec2 pos;          // where the finger is now
  Vec2 press_pos;    // where it went down
  Vec2 delta;        // moved since the previous event
  bool over = true;  // on release: the finger is still over the pressed object
  int finger = 0;
};

// The argument of a message by name: none, a whole number, a float or a string.
using MessageArg = std::variant<std::monostate, int, float, std::string>;

struct MessageEntry {
  const char* name;
  std::function<void(Component&, const MessageArg&)> call;
};

// Kinds of engine components that the frame looks for without a type test.
enum ComponentTrait : uint32_t {
  kTraitCanvas = 1u << 0,
  kTraitCanvasGroup = 1u << 1,
  kTraitCamera = 1u << 2,
  kTraitUIRect = 1u << 3,
  kTraitButton = 1u << 4,
  kTraitSlider = 1u << 5,
  kTraitInputField = 1u << 6,
  kTraitRectMask = 1u << 7,
};

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& Object() const { return *object_; }
  Engine& GetEngine() const { return object_->GetEngine(); }
  uint32_t Serial() const { return serial_; }
  // Enabled and on an object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Removes only this component (its object stays): gone for the game at once, hooks in phase 8.
  void RemoveSelf();
  bool IsRemoving() const { return removing_; }

  // --- hooks (lifecycle.h states when each runs) -------------------------------------------------
  virtual void OnCreate() {}
  virtual void OnActivate() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnAfterFrame() {}
  virtual void OnDeactivate() {}
  virtual void OnRemove() {}
  // The app is quitting (every active component, before the objects are removed), or going to the
  // background (true) and coming back (false).
  virtual void OnQuit() {}
  virtual void OnPause(bool) {}
  // Touches that began over this object (its touch zone or widget).
  virtual void OnPress(const Touch&) {}
  virtual void OnDrag(const Touch&) {}
  virtual void OnRelease(const Touch&) {}
  // Contacts and trigger overlaps of this object's colliders, after the physics step (phase 6).
  virtual void OnContact(const ContactEvent&) {}

  // --- routines and delayed calls: owned by this component; they end when its object is deactivated
  // or removed (delayed calls only on removal) ---------------------------------------------------
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  // Calls `fn` after `seconds` of scaled time (or real time).
  void CallLater(double seconds, std::function<void()> fn, bool realtime = false);
  void CancelCalls();

  // --- messages by name: the methods that clip events and the host may call ----------------------
  virtual std::span<const MessageEntry> Messages() const { return {}; }

  uint32_t Traits() const { return traits_; }

  // A drawing component returns itself (see render/drawable.h).
  virtual class Drawable* AsDrawable() { return nullptr; }
  // Whether touches over a widget of this object (or of its children) come to this object.
  virtual bool ReceivesTouches() const { return false; }

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* object_ = nullptr;
  uint32_t serial_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool activated_ = false;  // OnActivate ran more recently than OnDeactivate
  bool started_ = false;    // OnFirstFrame ran
  bool removing_ = false;
  uint32_t traits_ = 0;

 protected:
  void SetTraits(uint32_t traits) { traits_ = traits; }
};

// Builds a message entry from a member function taking nothing, an int, a float, a bool or a string.
template <class T>
MessageEntry Message(const char* name, void (T::*fn)());
template <class T>
MessageEntry Message(const char* name, void (T::*fn)(int));
template <class T>
MessageEntry Message(const char* name, void (T::*fn)(float));
template <class T>
MessageEntry Message(const char* name, void (T::*fn)(bool));
template <class T>
MessageEntry Message(const char* name, void (T::*fn)(const std::string&));

// Conversions of a message argument (a missing or unparsable argument gives 0 or "").
int ArgInt(const MessageArg& a);
float ArgFloat(const MessageArg& a);
std::string ArgString(const MessageArg& a);

// --- templates -------------------------------------------------------------------------------------

template <class T>
Ref<T>::Ref(T* component) {
  if (component) {
    object_ = component->Object().Id();
    serial_ = component->Serial();
  }
}

template <class T>
MessageEntry Message(const char* name, void (T::*fn)()) {
  return {name, [fn](Component& c, const MessageArg&) { (static_cast<T&>(c).*fn)(); }};
}
template <class T>
MessageEntry Message(const char* name, void (T::*fn)(int)) {
  return {name, [fn](Component& c, const MessageArg& a) { (static_cast<T&>(c).*fn)(ArgInt(a)); }};
}
template <class T>
MessageEntry Message(const char* name, void (T::*fn)(float)) {
  return {name, [fn](Component& c, const MessageArg& a) { (static_cast<T&>(c).*fn)(ArgFloat(a)); }};
}
template <class T>
MessageEntry Message(const char* name, void (T::*fn)(bool)) {
  return {name, [fn](Component& c, const MessageArg& a) { (static_cast<T&>(c).*fn)(ArgInt(a) != 0); }};
}
template <class T>
MessageEntry Message(const char* name, void (T::*fn)(const std::string&)) {
  return {name, [fn](Component& c, const MessageArg& a) { (static_cast<T&>(c).*fn)(ArgString(a)); }};
}

template <class T, class... Args>
T* GameObject::Add(Args&&... args) {
  return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::Get() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetAll() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetInChildren(bool include_inactive) const {
  if (!include_inactive && !ActiveInHierarchy()) return nullptr;
  if (T* t = Get<T>()) return t;
  for (GameObject* child : children_)
    if (T* t = child->GetInChildren<T>(include_inactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetAllInChildren(bool include_inactive) const {
  std::vector<T*> out;
  if (!include_inactive && !ActiveInHierarchy()) return out;
  for (T* t : GetAll<T>()) out.push_back(t);
  for (GameObject* child : children_)
    for (T* t : child->GetAllInChildren<T>(include_inactive)) out.push_back(t);
  return out;
}

template <class Arg>
bool GameObject::SendMessage(const std::string& method, Arg&& arg) {
  MessageArg a{std::forward<Arg>(arg)};
  bool any = false;
  // Index loop: a receiver may add components.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    for (const MessageEntry& e : c->Messages())
      if (method == e.name) {
        e.call(*c, a);
        any = true;
      }
  }
  return any;
}

}  // namespace eng
