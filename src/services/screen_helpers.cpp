/*
 * Fades the screen, zooms the camera, delays animations, ends effects and plays scale bounces. A
 * fade request runs as a routine on the live BlackControl, where pending_uncover_ ties the latest
 * cover to the timer that will lift it. Both zooms go through ZoomTo, and the bounces go through
 * game::PunchScale, which starts nothing on an object that is already tweening.
 */
#include "services/screen_helpers.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/statics.h"
#include "engine/tween/tween.h"
#include "services/instance.h"

eng::Ref<BlackControl> BlackControl::instance;
eng::Ref<CameraControl> CameraControl::instance;

namespace {
eng::StaticReset reset{[] {
  BlackControl::instance = {};
  CameraControl::instance = {};
}};

constexpr float kRoomFov = 56.9f;      // degrees: the rooms
constexpr float kArrangeFov = 59.7f;   // degrees: the arrange mode shows a little more
constexpr double kCoverSeconds = 0.5;  // real time a cover lasts unless uncovered sooner
}  // namespace

// --- the fade ---------------------------------------------------------------------------------------

void BlackControl::OnCreate() {
  game::Register(instance, this);
}

void BlackControl::EDBlack(bool i, float time) {
  EDBlackk(i, time);
}

void BlackControl::EDBlackk(bool i, float time) {
  if (BlackControl* b = instance.get()) b->StartRoutine(b->EDBlackkk(i, time));
}

eng::Routine BlackControl::EDBlackkk(bool i, float time) {
  // The wait comes before the old timer is stopped, so a delayed request leaves the current cover
  // alone until its own turn. A second cover 0.3 s into the first cancels the uncover due at 0.5 s
  // and sets one for 0.8 s.
  if (time > 0) co_await eng::WaitRealtime(time);
  // Each cover gets its own automatic uncover; an earlier one must not cut it short.
  StopRoutine(pending_uncover_);
  pending_uncover_ = 0;
  if (i) {
    Anim->Play("Enter");
    pending_uncover_ = StartRoutine(WaitBlack());
  } else {
    Anim->Play("Exit");
  }
}

eng::Routine BlackControl::WaitBlack() {
  co_await eng::WaitRealtime(kCoverSeconds);
  // If an Exit was played in the meantime, the animator has left "Enter" and the uncover is not
  // played a second time.
  if (Anim->CurrentStateName(0) == "Enter") Anim->Play("Exit");
}

// --- the zoom ---------------------------------------------------------------------------------------

void CameraControl::OnCreate() {
  game::Register(instance, this);
}

void CameraControl::MoveZoom() {
  // The check is on the object, so another tween running on it holds this zoom back too.
  if (GetEngine().Tweens().IsTweening(&Object())) return;
  ZoomTo(kRoomFov);
}

void CameraControl::MoveUnzoom() {
  ZoomTo(kArrangeFov);
}

void CameraControl::ZoomTo(float fov) {
  eng::Camera* camera = Object().Get<eng::Camera>();
  if (!camera)
    throw std::logic_error("CameraControl on '" + Object().Name() + "' needs a Camera on its object");
  // The tween holds a Ref instead of the raw pointer, so a step that runs after the camera is gone
  // writes nothing.
  eng::Ref<eng::Camera> ref(camera);
  // Starting from the current angle avoids a jump: going from 56.9 to 59.7 in 0.5 s, the view is
  // at 58.3 after 0.25 s.
  GetEngine()
      .Tweens()
      .Value(&Object(), camera->field_of_view, fov, time,
             [ref](float v) {
               if (eng::Camera* c = ref.get()) c->field_of_view = v;
             })
      .SetEase(eng::Ease::Linear);
}

// --- delayed animation ------------------------------------------------------------------------------

void DelayAnimator::OnActivate() {
  eng::Animator* anim = Object().Get<eng::Animator>();
  if (!anim) return;
  anim->SetEnabled(false);
  StartRoutine(Start());
}

eng::Routine DelayAnimator::Start() {
  co_await eng::Wait(Delay);
  // Looked up again because the animator may have gone during the wait.
  if (eng::Animator* anim = Object().Get<eng::Animator>()) {
    anim->SetEnabled(true);
    anim->Restart();
  }
}

// --- effects that end themselves --------------------------------------------------------------------

void ParticleDestroyer::OnFirstFrame() {
  ps_ = Object().Get<eng::ParticleSystem>();
  if (Delay <= 0) {
    OnFrame();
    return;
  }
  // EnableDelay counts only together with OnlyDisable; without OnlyDisable the object is removed
  // after Delay.
  if (!OnlyDisable) {
    GetEngine().Remove(&Object(), Delay);
  } else if (EnableDelay) {
    Object().SetActive(false);
    CallLater(
        Delay, [this] { Object().SetActive(true); }, true);
  } else {
    CallLater(
        Delay, [this] { Object().SetActive(false); }, true);
  }
}

void ParticleDestroyer::OnFrame() {
  // With a delay set, the timer from OnFirstFrame alone decides, whatever the particles do.
  if (Delay > 0) return;
  eng::ParticleSystem* ps = ps_.get();
  if (!ps || ps->IsAlive()) return;
  if (OnlyDisable)
    Object().SetActive(false);
  else
    GetEngine().Remove(&Object());
}

// --- bounces ----------------------------------------------------------------------------------------

void AnimTween::Bounce(eng::GameObject* item) {
  game::PunchScale(item, {1.2f, 1.2f, 1.2f}, 0.6, true);
}
void AnimTween::Bounce2(eng::GameObject* item) {
  game::PunchScale(item, {1.2f, 1.2f, 1.2f}, 0.8);
}
void AnimTween::BounceFast(eng::GameObject* item) {
  game::PunchScale(item, {1.1f, 1.1f, 1.1f}, 0.3);
}
void AnimTween::BounceFood(eng::GameObject* item) {
  game::PunchScale(item, {1.1f, 1.1f, 1.1f}, 1.0);
}

namespace game {

void PunchScale(eng::GameObject* item, eng::Vec3 size, double seconds, bool realtime) {
  if (!item) return;
  eng::TweenManager& tweens = item->GetEngine().Tweens();
  if (tweens.IsTweening(item)) return;
  tweens.PunchScale(item, size, seconds).SetRealtime(realtime);
}

}  // namespace game
