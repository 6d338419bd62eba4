// Generation-checked references to objects and components.
// Anything that lives past a frame (editor fields, class-wide instances, routines, tweens, contact
// events) holds these, never raw pointers: a removed object is detected, not dereferenced.
#pragma once

#include <cstdint>
#include <string>

namespace eng {

class GameObject;
class Component;

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0: no object
  explicit operator bool() const { return generation != 0; }
  bool operator==(const ObjectId&) const = default;
};

// Resolves an id to its object, or nullptr when it has been removed (or is being removed).
GameObject* ResolveObject(ObjectId id);
// Resolves a component by its owner and serial, or nullptr.
Component* ResolveComponent(ObjectId id, uint32_t serial);
[[noreturn]] void FailDeadRef(const char* what);

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* object);  // NOLINT: implicit on purpose, editor fields are filled from pointers
  GameObject* get() const { return ResolveObject(id_); }
  GameObject* operator->() const {
    GameObject* o = get();
    if (!o) FailDeadRef("object");
    return o;
  }
  GameObject& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  bool operator==(const ObjectRef& o) const { return id_ == o.id_; }

 private:
  ObjectId id_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component);  // NOLINT: implicit on purpose
  T* get() const { return static_cast<T*>(ResolveComponent(object_, serial_)); }
  T* operator->() const {
    T* c = get();
    if (!c) FailDeadRef("component");
    return c;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return object_ == o.object_ && serial_ == o.serial_; }
  void reset() { *this = Ref(); }

 private:
  ObjectId object_;
  uint32_t serial_ = 0;
};

}  // namespace eng
