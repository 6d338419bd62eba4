// The engine: handles, the object graph and its lifecycle, scenes, messages by name and the frame's
// phases in order. The routines and delayed calls the phases resume are in engine_routines.cpp.
#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_router.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/routine_record.h"
#include "engine/statics.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "engine/tween/tween.h"

namespace eng {
namespace {
// Set by the constructor and cleared at the very end of the destructor. Handles resolve through
// it, so with no engine running every one of them resolves to nullptr.
Engine* g_current = nullptr;
constexpr double kMaxFrameSeconds = 1.0 / 3.0;  // a stalled frame is not a jump in game time
// Both the id and the index in scenes_ of the kept scene. Ids of other scenes count up from 1.
constexpr SceneId kKeptScene = 0;
}  // namespace

// --- handles ---------------------------------------------------------------------------------------

GameObject* ResolveObject(ObjectId id) {
  return g_current && id ? g_current->Resolve(id) : nullptr;
}

// A component is found by its object's id and its own serial. One flagged for removal already
// counts as gone, though its memory stays until phase 8.
Component* ResolveComponent(ObjectId id, uint32_t serial) {
  GameObject* o = ResolveObject(id);
  if (!o) return nullptr;
  for (auto& c : o->Components())
    if (c->Serial() == serial) return c->IsRemoving() ? nullptr : c.get();
  return nullptr;
}

void FailDeadRef(const char* what) {
  throw std::logic_error(std::string("A reference to a removed ") + what +
                         " was used; test the reference (if (ref) ...) before using it, or keep the object");
}

ObjectRef::ObjectRef(GameObject* object) : id_(object ? object->Id() : ObjectId{}) {}

// --- engine ----------------------------------------------------------------------------------------

Engine::Engine(const EngineServices& services) : services_(services), rng_(services.seed) {
  // Both checks throw before g_current is set: a constructor that throws runs no destructor, so
  // nothing would clear the pointer again.
  if (!services_.log || !services_.clock || !services_.assets)
    throw std::invalid_argument("Engine needs a log, a wall clock and an asset source in EngineServices");
  if (g_current) throw std::logic_error("Only one Engine may run at a time; destroy the previous one first");
  g_current = this;
  ResetAllStatics();
  // The kept scene has to come first: KeepAcrossLoads writes to scenes_[0], and the loops over
  // ordinary scenes start at index 1.
  scenes_.push_back({kKeptScene, "DontDestroyOnLoad", {}});
  scenes_.push_back({next_scene_id_, "Untitled", {}});
  // The untitled scene takes id 1 and the first loaded scene will get 2. It gives objects a home
  // before any scene is loaded.
  active_scene_ = next_scene_id_++;
  tweens_ = std::make_unique<TweenManager>(*this);
  input_ = std::make_unique<InputRouter>(*this);
  audio_ = std::make_unique<AudioSystem>(*this);
  renderer_ = std::make_unique<Renderer>(*this, services_.view_width, services_.view_height);
}

// Objects go before the subsystems, because their hooks and DestroyObjectNow still use them. The
// roots are copied for the loop, since MarkRemoved erases from the list being walked.
Engine::~Engine() {
  // Quitting: every object gets its deactivation and removal hooks, as on a phone.
  for (auto& scene : scenes_)
    for (GameObject* root : std::vector<GameObject*>(scene.roots)) MarkRemoved(root);
  // Looped by index with the size read again each time, as a removal hook may remove further
  // objects and so grow the list.
  for (size_t i = 0; i < removals_.size(); ++i) DestroyObjectNow(removals_[i]);
  removals_.clear();
  routines_.clear();
  delayed_.clear();
  renderer_.reset();
  audio_.reset();
  input_.reset();
  tweens_.reset();
  slots_.clear();
  // Cleared last, so hooks run by the steps above can still use handles and Current().
  g_current = nullptr;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("No Engine is running; create one before using the game's classes");
  return *g_current;
}

bool Engine::HasCurrent() {
  return g_current != nullptr;
}

// The constructor accepts a missing save store; the lack of one shows up only here, when it is
// asked for.
SaveStore& Engine::Saves() const {
  if (!services_.saves)
    throw std::logic_error("This Engine was made without a SaveStore (EngineServices::saves)");
  return *services_.saves;
}

PrefStore& Engine::Prefs() const {
  if (!services_.prefs)
    throw std::logic_error("This Engine was made without a PrefStore (EngineServices::prefs)");
  return *services_.prefs;
}

const DrawList& Engine::LastDrawList() const {
  return renderer_->List();
}
void Engine::SetViewSize(int width, int height) {
  renderer_->SetViewSize(width, height);
}

// The engine keeps a plain pointer and does not own the world. The world must be taken out with
// RemovePhysics before it is destroyed, or Step would call into freed memory.
void Engine::AddPhysics(Physics* physics) {
  physics_.push_back(physics);
}
void Engine::RemovePhysics(Physics* physics) {
  std::erase(physics_, physics);
}

// An unknown name is added, so asking never fails. Ids are positions in a list that only grows and
// therefore stay fixed: "Default" is 0 and the first new name gets 1.
int Engine::LayerId(const std::string& name) {
  auto it = std::find(layer_names_.begin(), layer_names_.end(), name);
  if (it != layer_names_.end()) return static_cast<int>(it - layer_names_.begin());
  layer_names_.push_back(name);
  return static_cast<int>(layer_names_.size()) - 1;
}

// An id that LayerId never gave out throws std::out_of_range. The returned reference holds until
// LayerId adds a name, which may move the list.
const std::string& Engine::LayerName(int id) const {
  return layer_names_.at(id);
}

// --- objects ---------------------------------------------------------------------------------------

GameObject* Engine::NewObject(std::string name, SceneId scene) {
  uint32_t index;
  if (!free_slots_.empty()) {
    index = free_slots_.back();
    free_slots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.object.reset(new GameObject(this, {index, slot.generation}, scene, std::move(name)));
  return slot.object.get();
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  // A parent's scene wins over the scene being built, which wins over the active one.
  // building_scene_ is -1 when no builder runs.
  SceneId scene = parent ? parent->scene_ : (building_scene_ >= 0 ? building_scene_ : active_scene_);
  GameObject* o = NewObject(std::move(name), scene);
  // While building_ is set, ComponentAdded runs no hooks. A child takes the flag from its parent,
  // so everything added below a root under construction waits as well.
  o->building_ = parent ? parent->building_ : building_scene_ >= 0;
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
  } else {
    FindScene(scene)->roots.push_back(o);
  }
  // An active object made outside a build counts as created at once: it has no components yet, and
  // each one added later gets its hooks from ComponentAdded.
  if (!o->building_ && o->ActiveInHierarchy()) o->created_ = true;
  return o;
}

// The result is a snapshot, so callers can run hooks that change the hierarchy while they walk it.
std::vector<GameObject*> Engine::Tree(GameObject* root, bool live_only) {
  std::vector<GameObject*> tree;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (live_only && (!o->active_self_ || o->removing_ || o->building_)) continue;
    tree.push_back(o);
    // Children are pushed in reverse so that the first is popped first. A root with children A and
    // B, where A has a child A1, gives root, A, A1, B.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  return tree;
}

// The flag and the lists are set before the hook, so components that OnCreate adds come later in
// creation order and this one cannot be created twice.
void Engine::CreateComponent(Component* c) {
  c->created_ = true;
  live_.push_back(c);
  awaiting_first_.push_back(c);
  c->OnCreate();
}

// The flag is set before the hook. If OnActivate disables its own component, ComponentEnabled sees
// it as activated and runs OnDeactivate.
void Engine::ActivateComponent(Component* c) {
  c->activated_ = true;
  c->OnActivate();
}

void Engine::DeactivateComponent(Component* c) {
  c->activated_ = false;
  c->OnDeactivate();
}

// Builds the whole tree with hooks held back, then brings it alive in one go, so a hook finds all
// the template's objects and components in place.
GameObject* Engine::Spawn(const Template& t, GameObject* parent) {
  if (!t) throw std::invalid_argument("Spawn: the template is empty; set it in the scene content");
  GameObject* root = CreateObject(t.name, parent);
  // True when the parent is itself under construction or a scene builder is running. The outer
  // build then clears the flags and runs the hooks.
  bool outer_build = root->building_;
  root->building_ = true;
  t.build(*root);
  if (outer_build) return root;  // the scene being built brings it alive with everything else
  for (GameObject* o : Tree(root)) o->building_ = false;
  // Under an inactive parent no hooks run here; the copy stays uncreated for now.
  if (root->ActiveInHierarchy()) BringAlive({root});
  return root;
}

GameObject* Engine::Spawn(const Template& t, Vec3 position, Quat rotation, GameObject* parent) {
  // Place the copy before its hooks run, as they may read where they are.
  Template placed{t.name, [&](GameObject& root) {
                    // The template's own build runs first, so the given position and rotation
                    // replace whatever it set. Capturing by reference works because Spawn calls
                    // this function before it returns.
                    t.build(root);
                    root.SetPosition(position);
                    root.SetRotation(rotation);
                  }};
  return Spawn(placed, parent);
}

// Works in two passes: OnCreate runs over all the trees before the first OnActivate, so an
// activation hook can count on the other live objects having been created.
void Engine::BringAlive(const std::vector<GameObject*>& roots) {
  std::vector<GameObject*> tree;
  for (GameObject* root : roots)
    for (GameObject* o : Tree(root, true)) tree.push_back(o);
  for (GameObject* o : tree) {
    // Checked again for each object, since an earlier hook may have removed or deactivated it
    // after the list was made.
    if (o->removing_ || !o->ActiveInHierarchy()) continue;
    o->created_ = true;
    // Indexed because OnCreate may add components to this object. ComponentAdded creates those on
    // the spot, and the created_ test below then skips them.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->created_) continue;
      CreateComponent(c);
      // If the hook switched its own object off or removed it, the remaining components stay
      // uncreated.
      if (o->removing_ || !o->ActiveInHierarchy()) break;
    }
  }
  for (GameObject* o : tree) ActivateTree(o);
}

// Handles this one object and not its children; BringAlive calls it for each object in its list.
void Engine::ActivateTree(GameObject* o) {
  for (size_t i = 0; i < o->components_.size(); ++i) {
    if (o->removing_ || !o->ActiveInHierarchy()) return;
    Component* c = o->components_[i].get();
    if (c->created_ && c->enabled_ && !c->activated_) ActivateComponent(c);
  }
}

// Routines are stopped before OnDeactivate runs. Delayed calls are left in place, unlike in
// MarkRemoved.
void Engine::DeactivateTree(GameObject* root) {
  for (GameObject* o : Tree(root))
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (!c->activated_) continue;
      StopRoutines(c);
      DeactivateComponent(c);
    }
}

void Engine::ComponentAdded(Component* c) {
  // Serials count up across all objects, so a handle to a removed component does not match one
  // added later to the same object.
  c->serial_ = next_serial_++;
  GameObject* o = c->object_;
  // Hooks wait here: for a build, Spawn or ApplySceneLoad calls BringAlive once everything is in
  // place.
  if (o->building_ || o->removing_ || !o->ActiveInHierarchy()) return;
  CreateComponent(c);
  // All conditions are tested again because OnCreate may have disabled the component, removed the
  // object, or already caused the activation.
  if (c->enabled_ && !o->removing_ && o->ActiveInHierarchy() && !c->activated_) ActivateComponent(c);
}

void Engine::ComponentEnabled(Component* c, bool enabled) {
  GameObject* o = c->object_;
  // On an inactive object no hook runs now; ActivateTree reads enabled_ when the object is brought
  // alive.
  if (o->building_ || o->removing_ || !o->ActiveInHierarchy()) return;
  if (enabled && !c->activated_) {
    if (!c->created_) CreateComponent(c);
    ActivateComponent(c);
  } else if (!enabled && c->activated_) {
    // Disabling a single component leaves its routines in place, whereas DeactivateTree stops
    // them.
    DeactivateComponent(c);
  }
}

void Engine::Remove(GameObject* object) {
  // A second removal in the same frame does nothing, so an object is never queued twice.
  if (!object || object->removing_) return;
  MarkRemoved(object);
}

void Engine::Remove(GameObject* object, double delay_seconds) {
  if (!object) return;
  // The call holds a handle instead of the pointer: if the object is gone when the delay ends, the
  // handle gives nullptr and nothing happens. No component owns the call.
  ObjectRef ref(object);
  AddDelayedCall(nullptr, delay_seconds, false, [this, ref] {
    if (GameObject* o = ref.get()) Remove(o);
  });
}

// Flags the tree and unlinks it; the memory is freed later by DestroyObjectNow. Resolve refuses
// flagged objects, so handles turn null at once while pointers held during the frame stay valid.
void Engine::MarkRemoved(GameObject* root) {
  for (GameObject* o : Tree(root)) {
    o->removing_ = true;
    tweens_->KillTarget(o->id_);
    for (auto& c : o->components_) {
      StopRoutines(c.get());
      CancelDelayedCalls(c.get());
    }
  }
  if (root->parent_) {
    // Once unlinked, the object is outside its parent's tree. If the parent is removed later in
    // the same frame, the child is not destroyed a second time.
    std::erase(root->parent_->children_, root);
    root->parent_ = nullptr;
  } else if (SceneRecord* s = FindScene(root->scene_)) {
    std::erase(s->roots, root);
  }
  // Only the root is queued, as DestroyObjectNow walks its children itself.
  removals_.push_back(root);
}

void Engine::Reparent(GameObject* child, GameObject* parent) {
  if (child->parent_)
    std::erase(child->parent_->children_, child);
  else if (SceneRecord* s = FindScene(child->scene_))
    std::erase(s->roots, child);
  child->parent_ = parent;
  if (parent) {
    parent->children_.push_back(child);
    // The whole subtree moves to the new parent's scene, so it is unloaded with that scene.
    // Without a parent, the child becomes a root of the scene it is already in.
    for (GameObject* o : Tree(child)) o->scene_ = parent->scene_;
  } else {
    FindScene(child->scene_)->roots.push_back(child);
  }
}

void Engine::KeepAcrossLoads(GameObject* object) {
  if (object->parent_)
    throw std::logic_error("KeepAcrossLoads('" + object->name_ +
                           "'): only a root object can be kept; keep its root");
  // A Replace load unloads only scenes from index 1 on, so moving the root to scenes_[0] keeps it
  // alive. Doing this to a kept object only moves it to the end of the list.
  std::erase(FindScene(object->scene_)->roots, object);
  for (GameObject* o : Tree(object)) o->scene_ = kKeptScene;
  scenes_[0].roots.push_back(object);
}

// Runs in passes over the tree: all OnDeactivate hooks, all OnRemove hooks, then unlinking, then
// freeing. During the hooks, each object of the tree therefore still exists.
void Engine::DestroyObjectNow(GameObject* root) {
  const std::vector<GameObject*> tree = Tree(root);
  for (GameObject* o : tree)
    for (size_t i = 0; i < o->components_.size(); ++i)
      if (Component* c = o->components_[i].get(); c->activated_) DeactivateComponent(c);
  for (GameObject* o : tree)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      // A component whose object was never active has had no OnCreate, so it gets no OnRemove
      // either.
      if (c->created_) c->OnRemove();
    }
  for (GameObject* o : tree) {
    // Repeats the clean-up of MarkRemoved, because the hooks just run may have started new tweens,
    // routines or delayed calls.
    tweens_->KillTarget(o->id_);
    for (auto& c : o->components_) {
      std::erase(component_removals_, c.get());
      StopRoutines(c.get());
      CancelDelayedCalls(c.get());
      std::erase(awaiting_first_, c.get());
      if (c->created_) {
        auto it = std::find(live_.begin(), live_.end(), c.get());
        // Nulled instead of erased, so other entries keep their index. Loops over live_ skip nulls
        // until Compact closes the gaps.
        if (it != live_.end()) *it = nullptr;
        live_has_holes_ = true;
      }
    }
  }
  for (GameObject* o : tree) {
    uint32_t index = o->id_.index;
    Slot& slot = slots_[index];
    slot.object.reset();  // `o` is gone from here on
    // Makes old ids stale: after an object with index 5 and generation 1 is freed, the next one
    // there is 5 with generation 2. Zero is skipped on wrap-around, so no object ever has
    // generation 0.
    if (++slot.generation == 0) slot.generation = 1;
    free_slots_.push_back(index);
  }
}

GameObject* Engine::Resolve(ObjectId id) const {
  if (id.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[id.index];
  // The generation tells a reused slot from the object the id was made for. Objects waiting for
  // destruction count as gone.
  if (s.generation != id.generation || !s.object || s.object->removing_) return nullptr;
  return s.object.get();
}

namespace {
// Searches depth first, testing a parent before its children. An inactive object hides its whole
// subtree unless inactive ones are included.
GameObject* FindIn(GameObject* o, const std::string& name, bool include_inactive) {
  if (!include_inactive && !o->ActiveSelf()) return nullptr;
  if (o->Name() == name) return o;
  for (GameObject* c : o->Children())
    if (GameObject* f = FindIn(c, name, include_inactive)) return f;
  return nullptr;
}
}  // namespace

// Kept roots come last in AllRoots, so an object of a loaded scene wins over a kept one of the
// same name. Removed objects are already unlinked and cannot be found.
GameObject* Engine::Find(const std::string& name) const {
  for (GameObject* root : AllRoots())
    if (GameObject* f = FindIn(root, name, false)) return f;
  return nullptr;
}

GameObject* Engine::FindIncludingInactive(const std::string& name) const {
  for (GameObject* root : AllRoots())
    if (GameObject* f = FindIn(root, name, true)) return f;
  return nullptr;
}

std::vector<GameObject*> Engine::FindAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (GameObject* root : AllRoots())
    for (GameObject* o : Tree(root, true))
      if (o->Tag() == tag) out.push_back(o);
  return out;
}

bool Engine::SendMessage(const std::string& object_name, const std::string& method, const MessageArg& arg) {
  GameObject* o = Find(object_name);
  if (!o) {
    LogLine("Message " + method + " not delivered: no active object named " + object_name);
    return false;
  }
  if (!o->SendMessage(method, arg)) {
    LogLine("Message " + method + " not delivered: no component of " + object_name + " has it");
    return false;
  }
  return true;
}

// Its routines and delayed calls end now, but the component stays in its object until phase 8, so
// a method that removes its own component can finish safely.
void Engine::ComponentRemoved(Component* c) {
  StopRoutines(c);
  CancelDelayedCalls(c);
  component_removals_.push_back(c);
}

void Engine::BroadcastQuit() {
  ForEachLiveComponent([](Component& c) { c.OnQuit(); });
}

void Engine::BroadcastPause(bool paused) {
  ForEachLiveComponent([paused](Component& c) { c.OnPause(paused); });
}

// The size is read on each pass, so components created by fn are visited too. The frame phases fix
// the count beforehand instead.
void Engine::ForEachLiveComponent(const std::function<void(Component&)>& fn) const {
  for (size_t i = 0; i < live_.size(); ++i)
    if (Component* c = live_[i]; c && c->IsActiveAndEnabled()) fn(*c);
}

// --- scenes ----------------------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, std::function<void(Engine&)> build) {
  // Registering a name again replaces its builder.
  scene_builders_[name] = std::move(build);
}

bool Engine::IsSceneRegistered(const std::string& name) const {
  return scene_builders_.count(name) != 0;
}

std::shared_ptr<SceneLoad> Engine::LoadScene(const std::string& name, LoadMode mode) {
  if (!IsSceneRegistered(name))
    throw std::invalid_argument("LoadScene: no scene named '" + name +
                                "' is registered; add it with RegisterScene");
  auto load = std::make_shared<SceneLoad>();
  load->scene_ = name;
  load->mode_ = mode;
  // Only queued here; phase 8 does the work. The handle is shared with the queue, so a caller can
  // still set allow_activation to false before then.
  scene_ops_.push_back({false, name, load});
  return load;
}

// The name is not checked: if no such scene is loaded when the request is applied, nothing
// happens.
void Engine::UnloadScene(const std::string& name) {
  scene_ops_.push_back({true, name, nullptr});
}

// The pointer holds only until scenes_ grows or shrinks, so look the scene up again after a load
// or unload.
Engine::SceneRecord* Engine::FindScene(SceneId id) {
  for (auto& s : scenes_)
    if (s.id == id) return &s;
  return nullptr;
}

const Engine::SceneRecord* Engine::FindScene(SceneId id) const {
  for (auto& s : scenes_)
    if (s.id == id) return &s;
  return nullptr;
}

bool Engine::IsSceneLoaded(const std::string& name) const {
  for (size_t i = 1; i < scenes_.size(); ++i)
    if (scenes_[i].name == name) return true;
  return false;
}

int Engine::SceneCount() const {
  return static_cast<int>(scenes_.size()) - 1;
}

std::string Engine::ActiveSceneName() const {
  const SceneRecord* s = FindScene(active_scene_);
  return s && s->id != kKeptScene ? s->name : std::string();
}

std::vector<std::string> Engine::LoadedSceneNames() const {
  std::vector<std::string> out;
  for (size_t i = 1; i < scenes_.size(); ++i) out.push_back(scenes_[i].name);
  return out;
}

std::vector<GameObject*> Engine::SceneRoots(SceneId scene) const {
  const SceneRecord* s = FindScene(scene);
  return s ? s->roots : std::vector<GameObject*>{};
}

std::vector<GameObject*> Engine::AllRoots() const {
  std::vector<GameObject*> out;
  for (size_t i = 1; i < scenes_.size(); ++i)
    out.insert(out.end(), scenes_[i].roots.begin(), scenes_[i].roots.end());
  out.insert(out.end(), scenes_[0].roots.begin(), scenes_[0].roots.end());
  return out;
}

// Unloads the first scene with this name; a second one loaded under the same name stays. Its
// objects are destroyed at once, so they are gone before a following load builds anything.
void Engine::ApplySceneUnload(const std::string& name) {
  for (size_t i = 1; i < scenes_.size(); ++i) {
    if (scenes_[i].name != name) continue;
    SceneId id = scenes_[i].id;
    for (GameObject* root : std::vector<GameObject*>(scenes_[i].roots)) MarkRemoved(root);
    for (size_t k = 0; k < removals_.size(); ++k) DestroyObjectNow(removals_[k]);
    removals_.clear();
    std::erase_if(scenes_, [id](const SceneRecord& s) { return s.id == id; });
    // The oldest remaining scene becomes active: with A, B and C loaded and A active, unloading A
    // makes B active. With none left, the kept scene takes over.
    if (active_scene_ == id) active_scene_ = scenes_.size() > 1 ? scenes_[1].id : kKeptScene;
    return;
  }
}

void Engine::ApplySceneLoad(PendingSceneOp& op) {
  if (op.load->mode_ == LoadMode::Replace) {
    while (scenes_.size() > 1) ApplySceneUnload(scenes_[1].name);
  }
  SceneId id = next_scene_id_++;
  scenes_.push_back({id, op.name, {}});
  // While this is set, objects created without a parent go into the new scene and hold back their
  // hooks.
  building_scene_ = id;
  scene_builders_.at(op.name)(*this);
  building_scene_ = -1;
  // A copy, because hooks run by BringAlive may add or remove roots.
  std::vector<GameObject*> roots = FindScene(id)->roots;
  for (GameObject* root : roots)
    for (GameObject* o : Tree(root)) o->building_ = false;
  // Set before the hooks run, so after a Replace load the root objects they create land in the new
  // scene. An additive load changes the active scene only when the kept one was active.
  if (op.load->mode_ == LoadMode::Replace || active_scene_ == kKeptScene) active_scene_ = id;
  std::vector<GameObject*> alive;
  for (GameObject* root : roots)
    if (!root->removing_ && root->ActiveInHierarchy()) alive.push_back(root);
  BringAlive(alive);
  // Set after the creation and activation hooks, so Progress reads 0.9 until the scene is fully
  // alive.
  op.load->done_ = true;
}

// --- the frame -------------------------------------------------------------------------------------

void Engine::Step(const FrameInput& input) {
  // A frame of 2 s counts as 1/3 s and a negative one as 0. At scale 0.5, that 2 s frame gives an
  // unscaled delta of about 0.333 and a delta of about 0.167.
  double real = std::clamp(input.dt, 0.0, kMaxFrameSeconds);
  time_.frame += 1;
  time_.unscaled_delta = real;
  time_.delta = real * time_.scale;
  time_.time += time_.delta;
  time_.unscaled_time += real;

  input_->Dispatch(input);  // 1
  PhaseFirstFrame();        // 2
  PhaseEveryFrame();        // 3
  PhaseRoutines();          // 4
  tweens_->Update(time_.delta, time_.unscaled_delta);
  Animator::UpdateAll(*this);
  audio_->Update(time_.unscaled_delta);
  for (size_t i = 0; i < physics_.size(); ++i) physics_[i]->Step(time_.delta);   // 5
  // A separate loop, so all worlds have moved before any contact is reported.
  for (size_t i = 0; i < physics_.size(); ++i) physics_[i]->DispatchContacts();  // 6
  PhaseAfterFrame();                                                             // 7
  PhaseEndOfFrameRoutines();
  PhaseRemovalsAndScenes();  // 8
  // Built last, so the picture leaves out objects destroyed in phase 8 and includes scenes loaded
  // there.
  renderer_->Build();        // 9
}

void Engine::PhaseFirstFrame() {
  std::vector<Component*> waiting;
  // Swapping the list out means a component created by an OnFirstFrame hook joins the fresh list
  // and gets its own first frame in the next Step.
  waiting.swap(awaiting_first_);
  for (size_t i = 0; i < waiting.size(); ++i) {
    Component* c = waiting[i];  // still valid: objects are destroyed only in phase 8
    if (c->object_->removing_) continue;
    if (!c->IsActiveAndEnabled()) {
      awaiting_first_.push_back(c);  // its first frame comes when it is active
      continue;
    }
    if (c->started_) continue;
    c->started_ = true;
    c->OnFirstFrame();
  }
}

void Engine::PhaseEveryFrame() {
  // The count is fixed up front, so components created by an OnFrame hook wait. Entries are read
  // by index because such a creation may move the vector's storage.
  size_t n = live_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = live_[i]; c && c->started_ && c->IsActiveAndEnabled()) c->OnFrame();
}

void Engine::PhaseAfterFrame() {
  size_t n = live_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = live_[i]; c && c->started_ && c->IsActiveAndEnabled()) c->OnAfterFrame();
}

// Single components go first, then objects, then scene requests one by one. The loops use an index
// because hooks may add to the lists.
void Engine::PhaseRemovalsAndScenes() {
  for (size_t i = 0; i < component_removals_.size(); ++i) {
    Component* c = component_removals_[i];
    GameObject* o = c->object_;
    if (o->removing_) continue;  // goes with its object
    if (c->activated_) {
      c->activated_ = false;
      c->OnDeactivate();
    }
    if (c->created_) c->OnRemove();
    std::erase(awaiting_first_, c);
    std::replace(live_.begin(), live_.end(), c, static_cast<Component*>(nullptr));
    live_has_holes_ = true;
    // This destroys the component, so it must come after the hooks and after its pointer has left
    // the other lists.
    std::erase_if(o->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  }
  component_removals_.clear();
  // Objects follow the single components, because the loop above still reads each component's
  // object_.
  for (size_t i = 0; i < removals_.size(); ++i) DestroyObjectNow(removals_[i]);
  removals_.clear();
  std::vector<PendingSceneOp> ops;
  // The queue is swapped out, so a LoadScene called from a hook of a scene loading now is applied
  // in the next frame, not in this loop.
  ops.swap(scene_ops_);
  for (auto& op : ops) {
    if (op.unload) {
      ApplySceneUnload(op.name);
    } else if (!op.load->allow_activation) {
      scene_ops_.push_back(std::move(op));  // held back: stays ready until allowed
    } else {
      ApplySceneLoad(op);
    }
    // Clears what the load's own hooks removed, so the next request starts with an empty removal
    // list.
    for (size_t i = 0; i < removals_.size(); ++i) DestroyObjectNow(removals_[i]);
    removals_.clear();
  }
  Compact();
}

// Runs at the end of phase 8, so records keep their places earlier in the frame. A finished
// routine still marked as running is kept for a later pass.
void Engine::Compact() {
  std::erase_if(routines_, [](const std::unique_ptr<RoutineRecord>& r) { return r->done && !r->running; });
  std::erase_if(delayed_, [](const std::unique_ptr<DelayedCall>& d) { return d->cancelled; });
  // The flag spares a scan of live_ in frames where nothing was destroyed.
  if (live_has_holes_) {
    std::erase(live_, nullptr);
    live_has_holes_ = false;
  }
}

}  // namespace eng
