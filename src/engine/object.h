// A scene object: name, tag, render layer, active flag, place in the hierarchy, transform, components.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"

namespace eng {

class Engine;
using SceneId = int;  // 0 is the scene of objects kept across loads

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  ObjectId Id() const { return id_; }
  SceneId Scene() const { return scene_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  // Render layer, by index into the engine's layer names (see Engine::LayerId).
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // Test a tag by its literal.
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }

  // --- activity ---------------------------------------------------------------------------------
  bool ActiveSelf() const { return active_self_; }
  bool ActiveInHierarchy() const;
  // Runs the activation or deactivation hooks of the subtree at once (see lifecycle.h).
  void SetActive(bool active);
  bool IsRemoving() const { return removing_; }

  // --- hierarchy --------------------------------------------------------------------------------
  GameObject* Parent() const { return parent_; }
  // keep_world: keep the world position, rotation and scale (else keep the local ones).
  void SetParent(GameObject* parent, bool keep_world = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject* Child(int i) const;  // fails loudly when out of range
  const std::vector<GameObject*>& Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  GameObject* FindChild(const std::string& name) const;       // direct children only, active or not
  GameObject* FindDescendant(const std::string& name) const;  // depth first, active or not
  bool IsDescendantOf(const GameObject* ancestor) const;

  // --- transform (local is relative to the parent) ---------------------------------------------
  Vec3 LocalPosition() const { return local_position_; }
  void SetLocalPosition(Vec3 p);
  Quat LocalRotation() const { return local_rotation_; }
  void SetLocalRotation(Quat q);
  Vec3 LocalEuler() const { return local_rotation_.ToEuler(); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
  Vec3 LocalScale() const { return local_scale_; }
  void SetLocalScale(Vec3 s);
  void SetLocalScale(float s) { SetLocalScale({s, s, s}); }

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Quat Rotation() const;
  void SetRotation(Quat world);
  Vec3 Euler() const { return Rotation().ToEuler(); }
  void SetEuler(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  Vec3 LossyScale() const;
  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const { return LocalToWorld().Inverse(); }

  // --- components -------------------------------------------------------------------------------
  template <class T, class... Args>
  T* Add(Args&&... args);
  template <class T>
  T* Get() const;  // first component of type T (or derived), or nullptr
  template <class T>
  std::vector<T*> GetAll() const;
  template <class T>
  T* GetInChildren(bool include_inactive = false) const;  // this object first, then depth first
  template <class T>
  std::vector<T*> GetAllInChildren(bool include_inactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // The first component with an engine trait (component.h), without a type test.
  Component* FindTrait(uint32_t trait) const;

  // Delivers a message by method name to every component of this object that declares it.
  // Returns whether any component received it.
  bool SendMessage(const std::string& method);
  template <class Arg>
  bool SendMessage(const std::string& method, Arg&& arg);

  Engine& GetEngine() const { return *engine_; }

 private:
  friend class Engine;
  friend class Component;
  GameObject(Engine* engine, ObjectId id, SceneId scene, std::string name);
  Component* AddComponent(std::unique_ptr<Component> c);
  void MarkTransformDirty();

  Engine* engine_;
  ObjectId id_;
  SceneId scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool building_ = false;  // made by a template or scene builder that has not finished yet
  bool created_ = false;   // its creation hooks have run
  bool removing_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 local_position_;
  Quat local_rotation_;
  Vec3 local_scale_ = Vec3::One();
  mutable Mat4 world_;
  mutable bool world_dirty_ = true;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng
