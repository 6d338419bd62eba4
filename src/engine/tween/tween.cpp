/*
 * Creates tweens and steps them at most once per frame number. The factory methods get an entry
 * bound to a target from Make and give it a callback that applies the eased value, usually with
 * another that captures the start value; the two share that value through a shared_ptr. Update
 * runs the delay, the start capture, the steps, the repeats and the completion. Killing only sets
 * a flag, and Update erases flagged entries once its loop is over.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"

namespace eng {
namespace {
constexpr double kEpsilon = 1e-7;  // float noise in summed frame times
}

Tween& TweenManager::Make(GameObject* target, double duration) {
  auto t = std::make_unique<Tween>();
  t->id_ = next_id_++;
  t->target_ = target->Id();
  t->duration_ = std::max(0.0, duration);
  t->counted_frame_ = engine_.Time().frame;
  tweens_.push_back(std::move(t));
  return *tweens_.back();
}

Tween& TweenManager::Move(GameObject* target, Vec3 to, double duration) {
  Tween& t = Make(target, duration);
  auto from = std::make_shared<Vec3>();
  ObjectRef ref(target);
  t.on_start_ = [ref, from] { *from = ref->Position(); };
  t.apply_ = [ref, from, to](float e) { ref->SetPosition(Lerp(*from, to, e)); };
  return t;
}

Tween& TweenManager::MoveLocalAxis(GameObject* target, Axis axis, float to, double duration) {
  Tween& t = Make(target, duration);
  auto from = std::make_shared<float>();
  ObjectRef ref(target);
  auto get = [axis](Vec3 v) { return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z; };
  t.on_start_ = [ref, from, get] { *from = get(ref->LocalPosition()); };
  t.apply_ = [ref, from, to, axis](float e) {
    // The position is read afresh at each step and only one component replaced, so tweens on X and
    // Y of the same object can run together.
    Vec3 p = ref->LocalPosition();
    float v = Lerp(*from, to, e);
    (axis == Axis::X ? p.x : axis == Axis::Y ? p.y : p.z) = v;
    ref->SetLocalPosition(p);
  };
  return t;
}

Tween& TweenManager::Scale(GameObject* target, Vec3 to, double duration) {
  Tween& t = Make(target, duration);
  auto from = std::make_shared<Vec3>();
  ObjectRef ref(target);
  t.on_start_ = [ref, from] { *from = ref->LocalScale(); };
  t.apply_ = [ref, from, to](float e) { ref->SetLocalScale(Lerp(*from, to, e)); };
  return t;
}

Tween& TweenManager::Rotate(GameObject* target, Vec3 axis, float degrees, double duration) {
  Tween& t = Make(target, duration);
  auto from = std::make_shared<Quat>();
  ObjectRef ref(target);
  t.on_start_ = [ref, from] { *from = ref->LocalRotation(); };
  t.apply_ = [ref, from, axis, degrees](float e) {
    // Turning from the captured rotation, not the current one, keeps rounding errors from adding
    // up over the steps.
    ref->SetLocalRotation(*from * Quat::AxisAngle(axis, degrees * e));
  };
  t.ease_ = Ease::Linear;
  return t;
}

Tween& TweenManager::PunchScale(GameObject* target, Vec3 size, double duration) {
  Tween& t = Make(target, duration);
  auto from = std::make_shared<Vec3>();
  ObjectRef ref(target);
  t.on_start_ = [ref, from] { *from = ref->LocalScale(); };
  t.apply_ = [ref, from, size](float e) {
    Vec3 f = *from;
    // With size 1.2 and e = 0.9 the factor is 1 + 0.2 * 0.9 = 1.18; at e = 0 it is 1, the start
    // scale.
    ref->SetLocalScale(
        {f.x * (1 + (size.x - 1) * e), f.y * (1 + (size.y - 1) * e), f.z * (1 + (size.z - 1) * e)});
  };
  t.ease_ = Ease::Punch;
  return t;
}

Tween& TweenManager::Alpha(CanvasGroup* group, float to, double duration) {
  Tween& t = Make(&group->Object(), duration);
  auto from = std::make_shared<float>();
  Ref<CanvasGroup> ref(group);
  t.on_start_ = [ref, from] {
    // Update checks that the object still exists, not the group, so the reference is tested here
    // and in the step.
    if (ref) *from = ref->alpha;
  };
  t.apply_ = [ref, from, to](float e) {
    if (ref) ref->alpha = Lerp(*from, to, e);
  };
  return t;
}

Tween& TweenManager::Value(GameObject* owner, float from, float to, double duration,
                           std::function<void(float)> set) {
  Tween& t = Make(owner, duration);
  t.apply_ = [from, to, set = std::move(set)](float e) { set(Lerp(from, to, e)); };
  return t;
}

bool TweenManager::IsTweening(const GameObject* target) const {
  if (!target) return false;
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return !t->killed_ && t->target_ == target->Id(); });
}

void TweenManager::Kill(const GameObject* target) {
  if (target) KillTarget(target->Id());
}

void TweenManager::Kill(TweenId id) {
  for (auto& t : tweens_)
    if (t->id_ == id) t->killed_ = true;
}

void TweenManager::KillTarget(ObjectId target) {
  for (auto& t : tweens_)
    if (t->target_ == target) t->killed_ = true;
}

void TweenManager::CancelAll() {
  for (auto& t : tweens_) t->killed_ = true;
}

int TweenManager::RunningCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed_; }));
}

void TweenManager::Update(double dt, double unscaled_dt) {
  const uint64_t frame = engine_.Time().frame;
  // Index loop: completion actions may start new tweens.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    // The pointer outlasts a growing vector, since the tween itself is on the heap and nothing is
    // erased inside this loop.
    Tween* t = tweens_[i].get();
    if (t->killed_) continue;
    if (!engine_.Resolve(t->target_)) {
      t->killed_ = true;
      continue;
    }
    // Make stamps the current frame, so a tween started by a callback in this loop is reached but
    // not stepped yet.
    if (t->counted_frame_ == frame) continue;
    t->counted_frame_ = frame;
    double step = t->realtime_ ? unscaled_dt : dt;
    if (!t->started_) {
      t->delay_ -= step;
      if (t->delay_ > kEpsilon) continue;
      // With a delay of 0.1 and steps of 0.04, the third step leaves -0.02, so 0.02 counts as play
      // time.
      step = std::max(0.0, -t->delay_);  // the part of this frame after the delay
      t->started_ = true;
      if (t->on_start_) t->on_start_();
    }
    t->elapsed_ += step;
    // Ten steps of 0.1 sum to slightly less than 1.0; without the tolerance the tween would need
    // one more frame to end.
    bool finished_play = t->duration_ <= 0 || t->elapsed_ >= t->duration_ - kEpsilon;
    float raw = t->duration_ <= 0 ? 1.0f : static_cast<float>(std::min(1.0, t->elapsed_ / t->duration_));
    // Odd plays run in reverse: raw 0.25 is eased as 0.75.
    bool backwards = t->loop_type_ == LoopType::Yoyo && t->played_ % 2 == 1;
    float eased = Evaluate(t->ease_, backwards ? 1 - raw : raw);
    if (t->apply_) t->apply_(eased);
    if (t->on_update_) t->on_update_();
    // A tween killed by its own callbacks stops here, without counting the play or calling
    // on_complete_.
    if (t->killed_ || !finished_play) continue;
    t->played_ += 1;
    if (t->loops_ < 0 || t->played_ < t->loops_) {
      // The overshoot carries into the next play: 0.35 of 0.3 starts it at 0.05, so loops don't
      // drift.
      t->elapsed_ = t->duration_ > 0 ? t->elapsed_ - t->duration_ : 0;
      // Incremental loops go on from where the last one ended (a spinner turns on).
      if (t->loop_type_ == LoopType::Incremental && t->on_start_) t->on_start_();
      continue;
    }
    // Flagged before the callback, so IsTweening no longer counts this tween when on_complete_
    // asks.
    t->killed_ = true;
    if (t->on_complete_) t->on_complete_();
  }
  std::erase_if(tweens_, [](const auto& t) { return t->killed_; });
}

}  // namespace eng
