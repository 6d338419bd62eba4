// Which physics world a body, collider or joint belongs to, the same rule for the 2D and 3D worlds:
// its scene's own active world, or, for objects kept across loads, the first active world.
#pragma once

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/object.h"

namespace eng::physics {

inline constexpr SceneId kKeptScene = 0;

// Active, enabled, and neither it nor its object is being removed.
inline bool Live(const Component& c) {
  return c.IsActiveAndEnabled() && !c.IsRemoving() && !c.Object().IsRemoving();
}

// The world of type `World` that components of `scene` join; nullptr when there is none.
template <class World>
World* WorldForScene(SceneId scene) {
  World* first = nullptr;
  for (World* world : Engine::Current().FindComponents<World>()) {
    if (!Live(*world)) continue;
    if (world->Object().Scene() == scene) return world;
    if (!first) first = world;
  }
  return scene == kKeptScene ? first : nullptr;
}

// Whether a live component belongs to `world`, asked for each component while the world activates.
class SceneMembership {
 public:
  template <class World>
  explicit SceneMembership(World& world)
      : scene_(world.Object().Scene()), takes_kept_(WorldForScene<World>(kKeptScene) == &world) {}

  bool operator()(const Component& c) const {
    const SceneId theirs = c.Object().Scene();
    return Live(c) && (theirs == scene_ || (theirs == kKeptScene && takes_kept_));
  }

 private:
  SceneId scene_;
  bool takes_kept_;
};

}  // namespace eng::physics
