/*
 * Keeps an object's place in the scene tree, its activity and its transform. The local position,
 * rotation and scale are the stored values; the world matrix is a cache that setters mark dirty
 * down the subtree and LocalToWorld rebuilds through the parents on the next read. World setters
 * convert into the parent's space and go through the local ones. SetActive and SetParent compare
 * activity through the hierarchy before and after, and call the engine when it has flipped.
 */
#include "engine/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/component.h"
#include "engine/engine.h"

namespace eng {

GameObject::GameObject(Engine* engine, ObjectId id, SceneId scene, std::string name)
    : engine_(engine), id_(id), scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_self_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active || removing_) return;
  bool was = ActiveInHierarchy();
  active_self_ = active;
  bool now = ActiveInHierarchy();
  // Under an inactive ancestor both values are false, so the flag is stored and the engine is not
  // called.
  if (building_ || was == now) return;
  if (now)
    engine_->BringAlive({this});
  else
    engine_->DeactivateTree(this);
}

void GameObject::SetParent(GameObject* parent, bool keep_world) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsDescendantOf(this)))
    throw std::logic_error("SetParent: '" + name_ + "' cannot become a child of its own descendant '" +
                           parent->name_ + "'");
  // Read before the move, since these go up through the old parent.
  Vec3 pos = Position();
  Quat rot = Rotation();
  Vec3 scale = LossyScale();
  bool was = ActiveInHierarchy();
  engine_->Reparent(this, parent);
  if (keep_world) {
    SetPosition(pos);
    SetRotation(rot);
    Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
    // World scale 6 under a parent of scale 2 gives local 3; on an axis where the parent is 0, the
    // world value becomes the local one.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
  }
  // With keep_world false no setter has run, yet the world matrix now depends on another parent.
  MarkTransformDirty();
  bool now = ActiveInHierarchy();
  if (building_ || removing_ || was == now) return;
  if (now)
    engine_->BringAlive({this});
  else
    engine_->DeactivateTree(this);
}

GameObject* GameObject::Child(int i) const {
  if (i < 0 || i >= ChildCount())
    throw std::out_of_range("Child(" + std::to_string(i) + ") of '" + name_ + "', which has " +
                            std::to_string(ChildCount()) + " children");
  return children_[i];
}

int GameObject::SiblingIndex() const {
  const std::vector<GameObject*>& list = parent_ ? parent_->children_ : engine_->FindScene(scene_)->roots;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  std::vector<GameObject*>& list = parent_ ? parent_->children_ : engine_->FindScene(scene_)->roots;
  list.erase(std::find(list.begin(), list.end(), this));
  // Clamped after the erase, against the shortened list: among 4 siblings, index 9 becomes 3, the
  // last place.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

GameObject* GameObject::FindChild(const std::string& name) const {
  for (GameObject* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

GameObject* GameObject::FindDescendant(const std::string& name) const {
  for (GameObject* c : children_) {
    if (c->name_ == name) return c;
    if (GameObject* d = c->FindDescendant(name)) return d;
  }
  return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

void GameObject::MarkTransformDirty() {
  if (world_dirty_) return;
  world_dirty_ = true;
  for (GameObject* c : children_) c->MarkTransformDirty();
}

void GameObject::SetLocalPosition(Vec3 p) {
  local_position_ = p;
  world_dirty_ = false;  // force the walk: children may be clean
  MarkTransformDirty();
}

void GameObject::SetLocalRotation(Quat q) {
  local_rotation_ = q.Normalized();
  world_dirty_ = false;
  MarkTransformDirty();
}

void GameObject::SetLocalScale(Vec3 s) {
  local_scale_ = s;
  world_dirty_ = false;
  MarkTransformDirty();
}

const Mat4& GameObject::LocalToWorld() const {
  if (world_dirty_) {
    Mat4 local = Mat4::TRS(local_position_, local_rotation_, local_scale_);
    // The recursion refreshes stale ancestors first, so a const read may write their caches too.
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    world_dirty_ = false;
  }
  return world_;
}

Vec3 GameObject::Position() const {
  return LocalToWorld().TransformPoint({});
}

void GameObject::SetPosition(Vec3 world) {
  // An unrotated parent at x 10 with scale 2 turns world x 14 into local x 2.
  SetLocalPosition(parent_ ? parent_->WorldToLocal().TransformPoint(world) : world);
}

Quat GameObject::Rotation() const {
  return parent_ ? parent_->Rotation() * local_rotation_ : local_rotation_;
}

void GameObject::SetRotation(Quat world) {
  SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * world : world);
}

Vec3 GameObject::LossyScale() const {
  // Multiplied axis by axis, without regard to the rotations in between.
  return parent_ ? Scale(parent_->LossyScale(), local_scale_) : local_scale_;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  // The raw pointer survives growth of the list: the vector moves the unique_ptrs, not the
  // components.
  components_.push_back(std::move(c));
  engine_->ComponentAdded(raw);
  return raw;
}

Component* GameObject::FindTrait(uint32_t trait) const {
  for (const auto& c : components_)
    if (c->Traits() & trait) return c.get();
  return nullptr;
}

bool GameObject::SendMessage(const std::string& method) {
  // The monostate stands for no argument, so both overloads share one delivery path.
  return SendMessage(method, std::monostate{});
}

}  // namespace eng
