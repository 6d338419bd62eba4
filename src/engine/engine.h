// The engine: objects and scenes, the frame's phases, time, and the services the app hands in.
// See lifecycle.h for the order of everything.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/frame_input.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/render/draw_list.h"
#include "engine/services.h"

namespace eng {

class SaveStore;
class PrefStore;
class TweenManager;
class InputRouter;
class AudioSystem;
class Renderer;
class Physics;
class Microphone;
struct RoutineRecord;
struct DelayedCall;
class VideoDecoders;

// A template (prefab): builds a tree of objects under the given root. Spawning copies it.
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

enum class LoadMode { Replace, Additive };

// An asynchronous scene load. With allow_activation false the load waits, ready, until it is allowed.
class SceneLoad {
 public:
  bool allow_activation = true;
  bool IsDone() const { return done_; }
  float Progress() const { return done_ ? 1.0f : 0.9f; }
  const std::string& SceneName() const { return scene_; }

 private:
  friend class Engine;
  std::string scene_;
  LoadMode mode_ = LoadMode::Replace;
  bool done_ = false;
};

struct TimeState {
  double delta = 0;           // scaled seconds of this frame
  double unscaled_delta = 0;  // real seconds of this frame
  double time = 0;            // scaled seconds since start
  double unscaled_time = 0;   // real seconds since start
  double scale = 1;           // the global time scale
  uint64_t frame = 0;         // frames stepped so far (the current frame's number)
};

struct EngineServices {
  Log* log = nullptr;                // required
  WallClock* clock = nullptr;        // required
  AssetSource* assets = nullptr;     // required
  Host* host = nullptr;              // none: host calls are skipped, as in an editor
  SaveStore* saves = nullptr;        // required by the game's code
  PrefStore* prefs = nullptr;        // required by the game's code
  VideoDecoders* video = nullptr;    // none: no video opens (logged)
  Microphone* microphone = nullptr;  // none: no capture device, as on a machine without one
  uint64_t seed = 1;
  int view_width = 1080, view_height = 1920;  // pixels of the game view
};

class Engine {
 public:
  explicit Engine(const EngineServices& services);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of the running game; fails loudly when there is none.
  static Engine& Current();
  static bool HasCurrent();

  // Runs one frame: the phases of lifecycle.h.
  void Step(const FrameInput& input);
  const DrawList& LastDrawList() const;
  void SetViewSize(int width, int height);

  // --- objects ----------------------------------------------------------------------------------
  // A new empty object in the scene being built, under `parent`'s scene, or in the active scene.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Copies a template: under `parent` keeping the template's local transform, or at a world
  // position and rotation. Creation and activation hooks have run when it returns.
  GameObject* Spawn(const Template& t, GameObject* parent = nullptr);
  GameObject* Spawn(const Template& t, Vec3 position, Quat rotation, GameObject* parent = nullptr);
  void Remove(GameObject* object);
  void Remove(GameObject* object, double delay_seconds);  // scaled time
  void KeepAcrossLoads(GameObject* object);  // a root object moves to the scene kept across loads
  // The first active object with that name in the loaded scenes (and the kept scene), or nullptr.
  GameObject* Find(const std::string& name) const;
  GameObject* FindIncludingInactive(const std::string& name) const;
  std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
  template <class T>
  T* FindComponent() const;  // first active one
  template <class T>
  std::vector<T*> FindComponents(bool include_inactive = false) const;
  // Delivers a message by method name to the first active object with that name.
  // Returns false (and logs) when no object or no component receives it.
  bool SendMessage(const std::string& object_name, const std::string& method, const MessageArg& arg = {});

  // --- scenes -----------------------------------------------------------------------------------
  void RegisterScene(const std::string& name, std::function<void(Engine&)> build);
  bool IsSceneRegistered(const std::string& name) const;
  std::shared_ptr<SceneLoad> LoadScene(const std::string& name, LoadMode mode = LoadMode::Replace);
  void UnloadScene(const std::string& name);
  bool IsSceneLoaded(const std::string& name) const;
  int SceneCount() const;  // activated scenes, not counting the kept scene
  std::string ActiveSceneName() const;
  std::vector<std::string> LoadedSceneNames() const;
  std::vector<GameObject*> SceneRoots(SceneId scene) const;
  std::vector<GameObject*> AllRoots() const;  // every loaded scene, in load order, kept scene last

  // --- time -------------------------------------------------------------------------------------
  const TimeState& Time() const { return time_; }
  void SetTimeScale(double scale) { time_.scale = scale < 0 ? 0 : scale; }
  void SetTargetFrameRate(int fps) { target_fps_ = fps; }
  int TargetFrameRate() const { return target_fps_; }

  // --- services ---------------------------------------------------------------------------------
  void LogLine(const std::string& text) { services_.log->Line(text); }
  WallClock& Clock() const { return *services_.clock; }
  const AssetSource& Assets() const { return *services_.assets; }
  Host* GetHost() const { return services_.host; }
  VideoDecoders* Videos() const { return services_.video; }
  Microphone* Mic() const { return services_.microphone; }
  SaveStore& Saves() const;
  PrefStore& Prefs() const;
  Random& Rng() { return rng_; }

  // --- subsystems -------------------------------------------------------------------------------
  TweenManager& Tweens() { return *tweens_; }
  InputRouter& Input() { return *input_; }
  AudioSystem& Audio() { return *audio_; }
  Renderer& Render() { return *renderer_; }
  // Registered by the physics worlds when a scene makes one; stepped in phase 5, contacts in phase 6.
  void AddPhysics(Physics* physics);
  void RemovePhysics(Physics* physics);

  // Render layers by name ("Default" is 0).
  int LayerId(const std::string& name);
  const std::string& LayerName(int id) const;

  // --- used by handles, components and the subsystems -------------------------------------------
  GameObject* Resolve(ObjectId id) const;
  RoutineId StartRoutine(Component* owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(Component* owner);
  void AddDelayedCall(Component* owner, double seconds, bool realtime, std::function<void()> fn);
  void CancelDelayedCalls(Component* owner);
  void ForEachLiveComponent(const std::function<void(Component&)>& fn) const;
  void ComponentRemoved(Component* c);

  // The app's quit path and its trips to the background: every active component hears of them.
  void BroadcastQuit();
  void BroadcastPause(bool paused);

 private:
  friend class GameObject;
  friend class Component;
  friend struct RoutineWait;
  friend struct Routine::promise_type::FinalAwaiter;

  struct Slot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 1;
  };
  struct SceneRecord {
    SceneId id;
    std::string name;
    std::vector<GameObject*> roots;
  };
  struct PendingSceneOp {
    bool unload = false;
    std::string name;
    std::shared_ptr<SceneLoad> load;
  };

  GameObject* NewObject(std::string name, SceneId scene);
  // The objects of a tree, parents first, in child order; `live_only` skips (with their children) objects
  // that are inactive themselves, being removed or still being built.
  static std::vector<GameObject*> Tree(GameObject* root, bool live_only = false);
  void CreateComponent(Component* c);
  void ActivateComponent(Component* c);
  void DeactivateComponent(Component* c);
  void BringAlive(const std::vector<GameObject*>& roots);  // creation, then activation hooks
  void ActivateTree(GameObject* root);                     // OnActivate for components not yet activated
  void DeactivateTree(GameObject* root);                   // OnDeactivate, routines end
  void ComponentAdded(Component* c);
  void ComponentEnabled(Component* c, bool enabled);
  void MarkRemoved(GameObject* root);
  void Reparent(GameObject* child, GameObject* parent);
  SceneRecord* FindScene(SceneId id);
  const SceneRecord* FindScene(SceneId id) const;

  void PhaseFirstFrame();
  void PhaseEveryFrame();
  void PhaseRoutines();
  void PhaseAfterFrame();
  void PhaseEndOfFrameRoutines();
  void PhaseRemovalsAndScenes();
  void ApplySceneLoad(PendingSceneOp& op);
  void ApplySceneUnload(const std::string& name);
  void DestroyObjectNow(GameObject* object);
  void ResumeRoutine(RoutineRecord* r);
  void Compact();

  EngineServices services_;
  Random rng_;
  TimeState time_;
  int target_fps_ = 60;

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_slots_;
  uint32_t next_serial_ = 1;

  std::vector<SceneRecord> scenes_;  // index 0: the kept scene
  SceneId next_scene_id_ = 1;
  SceneId active_scene_ = 0;
  SceneId building_scene_ = -1;  // the scene whose builder is running
  std::unordered_map<std::string, std::function<void(Engine&)>> scene_builders_;
  std::vector<PendingSceneOp> scene_ops_;

  std::vector<Component*> live_;                // every created component, in creation order
  std::vector<Component*> awaiting_first_;      // created, first frame not yet run
  std::vector<GameObject*> removals_;           // removed this frame, destroyed in phase 8
  std::vector<Component*> component_removals_;  // removed alone (their object stays), in phase 8
  bool live_has_holes_ = false;

  std::vector<std::unique_ptr<RoutineRecord>> routines_;
  std::vector<std::unique_ptr<DelayedCall>> delayed_;
  RoutineId next_routine_id_ = 1;

  std::vector<std::string> layer_names_{"Default"};
  std::vector<Physics*> physics_;

  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<InputRouter> input_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<Renderer> renderer_;
};

// Shortcut for class-wide operations of the game: the running engine.
inline Engine& Current() {
  return Engine::Current();
}

template <class T>
T* Engine::FindComponent() const {
  for (GameObject* root : AllRoots())
    if (T* t = root->GetInChildren<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Engine::FindComponents(bool include_inactive) const {
  std::vector<T*> out;
  for (GameObject* root : AllRoots())
    for (T* t : root->GetAllInChildren<T>(include_inactive)) out.push_back(t);
  return out;
}

}  // namespace eng
