// Tweens: a target object, a duration and an easing curve, stepped in phase 4 of the frame.
//
//   Tweens().Scale(obj, {1, 1, 1}, 0.3).SetEase(Ease::OutBack).SetDelay(0.1).OnComplete([] { ... });
//
// A tween dies with its target object. It captures its start value when its delay has passed, so it
// starts from wherever the target is then. A tween made during a frame counts time from the next frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/tween/easing.h"

namespace eng {

class Engine;
class GameObject;
class CanvasGroup;

using TweenId = uint64_t;
enum class LoopType { Restart, Yoyo, Incremental };
enum class Axis { X, Y, Z };

class Tween {
 public:
  Tween& SetEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  Tween& SetDelay(double seconds) {
    delay_ = seconds;
    return *this;
  }
  // count: total plays, -1 for ever.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart) {
    loops_ = count;
    loop_type_ = type;
    return *this;
  }
  Tween& SetRealtime(bool realtime = true) {
    realtime_ = realtime;
    return *this;
  }
  Tween& OnUpdate(std::function<void()> fn) {
    on_update_ = std::move(fn);
    return *this;
  }
  Tween& OnComplete(std::function<void()> fn) {
    on_complete_ = std::move(fn);
    return *this;
  }
  TweenId Id() const { return id_; }
  ObjectId Target() const { return target_; }

 private:
  friend class TweenManager;
  TweenId id_ = 0;
  ObjectId target_;
  double duration_ = 0;
  double delay_ = 0;
  double elapsed_ = 0;
  uint64_t counted_frame_ = 0;
  Ease ease_ = Ease::OutQuad;
  int loops_ = 1;
  int played_ = 0;
  LoopType loop_type_ = LoopType::Restart;
  bool realtime_ = false;
  bool started_ = false;
  bool killed_ = false;
  std::function<void()> on_start_;    // captures the start value
  std::function<void(float)> apply_;  // eased t (may leave [0, 1] for Back and Punch)
  std::function<void()> on_update_;
  std::function<void()> on_complete_;
};

class TweenManager {
 public:
  explicit TweenManager(Engine& engine) : engine_(engine) {}

  // World position to `to`.
  Tween& Move(GameObject* target, Vec3 to, double duration);
  // One axis of the local position to `to`.
  Tween& MoveLocalAxis(GameObject* target, Axis axis, float to, double duration);
  Tween& Scale(GameObject* target, Vec3 to, double duration);
  // Turns the local rotation by `degrees` about `axis` (in local space) over the duration.
  Tween& Rotate(GameObject* target, Vec3 axis, float degrees, double duration);
  // The scale springs out toward `size` times the start scale and settles back (Ease::Punch).
  Tween& PunchScale(GameObject* target, Vec3 size, double duration);
  Tween& Alpha(CanvasGroup* group, float to, double duration);
  // A float from `from` to `to`; `set` is called every step. The tween lives as long as `owner`.
  Tween& Value(GameObject* owner, float from, float to, double duration, std::function<void(float)> set);

  bool IsTweening(const GameObject* target) const;
  void Kill(const GameObject* target);
  void Kill(TweenId id);
  void KillTarget(ObjectId target);
  void CancelAll();
  int RunningCount() const;

  void Update(double dt, double unscaled_dt);

 private:
  Tween& Make(GameObject* target, double duration);

  Engine& engine_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  TweenId next_id_ = 1;
};

}  // namespace eng
