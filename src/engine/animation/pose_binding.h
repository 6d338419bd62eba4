// The objects and components that one Animator moves. They are found once by the controller's paths
// under the animator's object and held as references; one that goes stale (its object removed, a part
// replaced) is looked up again by its path.
//
// The bind pose is each channel's value as found when the controller was set, or when its object
// first turned up. Bind-pose rotations are read in -180..180 degrees, so they blend with clip angles
// near 0 the short way.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Material;
class SpriteRenderer;

class PoseBinding {
 public:
  // Drops the previous targets and finds the controller's under `root`.
  void Bind(GameObject& root, const AnimatorController& controller);
  void Clear();
  // Looks up targets that are missing or stale; a target found the first time gives its bind pose.
  // Logs once for each target that is missing or lacks the component its channels need.
  void Refresh(GameObject& root, const AnimatorController& controller);
  // Writes one value per channel to the targets found. Returns false when an activation hook that an
  // `Active` channel set off bound this again (`values` may then be gone).
  bool Write(const AnimatorController& controller, std::span<const float> values);
  const std::vector<float>& BindPose() const { return bind_pose_; }
  // Changes with every Bind and Clear.
  uint32_t Generation() const { return generation_; }

 private:
  using Channel = AnimatorController::Channel;
  struct Target {
    ObjectRef object;
    Ref<SpriteRenderer> sprite;  // each fetched when a channel first needs it
    Ref<Graphic> graphic;
    Ref<CanvasGroup> group;
    bool posed = false;     // its bind pose has been read
    bool reported = false;  // a problem with it was logged

    Color* ColorOf(const GameObject& object);  // the SpriteRenderer's, else the Image's or Text's
    CanvasGroup* Group(const GameObject& object);
    Material* MaterialOf(const GameObject& object);
    bool Has(const GameObject& object, const Channel& channel);
    float Read(const GameObject& object, const Channel& channel);
    // Every channel but `Active`, whose hooks may run any code.
    void Write(GameObject& object, std::span<const Channel> channels, std::span<const float> values);
  };

  std::vector<Target> targets_;
  std::vector<float> bind_pose_;
  uint32_t generation_ = 0;
};

}  // namespace eng
