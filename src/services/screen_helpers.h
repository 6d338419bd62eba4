// Small components used all over the game: the black fade, the camera's zoom, a delayed animation
// start, self-removing effects and button bounces.
#pragma once

#include "engine/engine.h"

namespace eng {
class Animator;
class ParticleSystem;
}  // namespace eng

// The black overlay that blinks over room and scene changes ("Enter" covers, "Exit" uncovers).
class BlackControl : public eng::Component {
 public:
  static eng::Ref<BlackControl> instance;
  eng::Ref<eng::Animator> Anim;  // the overlay's animator: "Enter" covers, "Exit" uncovers

  // Class-wide shortcuts (nothing without a live instance), both the same: after `time` seconds of
  // real time, true covers and uncovers by itself 0.5 s later; false uncovers now.
  static void EDBlack(bool i, float time);
  static void EDBlackk(bool i, float time);

  void OnCreate() override;

 private:
  eng::Routine EDBlackkk(bool i, float time);
  eng::Routine WaitBlack();
  eng::RoutineId pending_uncover_ = 0;
};

// The house camera's zoom: narrow for the rooms, wider for the arrange mode.
class CameraControl : public eng::Component {
 public:
  static eng::Ref<CameraControl> instance;
  float time = 0.5f;  // seconds a zoom takes (scaled time); default 0.5

  void MoveZoom();    // to 56.9 degrees, unless a zoom is under way
  void MoveUnzoom();  // to 59.7 degrees, always
  void OnCreate() override;
  void OnFirstFrame() override { MoveZoom(); }

 private:
  void ZoomTo(float fov);
};

// Starts the object's animation after a delay.
class DelayAnimator : public eng::Component {
 public:
  float Delay = 0;  // seconds of scaled time; default 0
  void OnActivate() override;

 private:
  eng::Routine Start();
};

// Hides or removes an effect object after a delay, or when its particles are done.
class ParticleDestroyer : public eng::Component {
 public:
  bool OnlyDisable = false;  // hide instead of remove; default false
  bool EnableDelay = false;  // appear after the delay instead of vanishing after it; default false
  float Delay = 0;           // seconds; 0 (default): when the particles have finished

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  eng::Ref<eng::ParticleSystem> ps_;  // the object's particle system
};

// Punch bounces that buttons and objects play on themselves.
class AnimTween : public eng::Component {
 public:
  void Bounce(eng::GameObject* item);      // 1.2 over 0.6 s, real time
  void Bounce2(eng::GameObject* item);     // 1.2 over 0.8 s
  void BounceFast(eng::GameObject* item);  // 1.1 over 0.3 s
  void BounceFood(eng::GameObject* item);  // 1.1 over 1 s
};

namespace game {

// Punches the object's scale toward `size` times its rest scale and back over `seconds`. Skipped while
// the object is tweening already: a punch started mid-bounce would settle at the bounced size.
void PunchScale(eng::GameObject* item, eng::Vec3 size, double seconds, bool realtime = false);

}  // namespace game
