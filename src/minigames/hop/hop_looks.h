// How Hop's world moves for the eye: the character's moves, the landing surface's dip and the sky that
// takes the platforms' colour. None of them decides anything of the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/material.h"

// The character's animation states on its look (child 0 of the character): "Normal" and "Jump" hop in
// place, one hop per 0.5 s of the look's time (one platform at speed 1), the second higher and from the
// moment it was played, so its landings meet the platforms; "Enter" pops the look in, then "Normal";
// "Dead" tumbles it down into the sea and is left only by a reset ("Normal" or "Enter"). Playing the
// state that runs keeps its phase.
class HopMoves : public eng::Component {
 public:
  static constexpr double kHopSeconds = 0.5;
  static constexpr float kJumpHeight = 1.3f;    // units, "Jump"
  static constexpr float kNormalHeight = 0.5f;  // units, "Normal"
  static constexpr double kEnterSeconds = 0.4;
  static constexpr double kFallSeconds = 0.8;
  static constexpr float kFallDepth = 3;  // units below the track at the end of "Dead"

  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef Smile, Open, Sad;  // the mouths: "Normal" and "Enter", "Jump", "Dead"
  eng::ObjectRef Shadow;            // on the stone under the look: smaller as it rises, gone when "Dead"
  bool unscaled = false;            // animate on real time (the start screen, while time stands)

  void Play(const std::string& state);
  const std::string& State() const { return state_; }

  void OnFrame() override;

 private:
  void Pose();
  std::string state_ = "Normal";
  double time_ = 0;  // seconds in the state, of the look's time
};

// The landing surface's animation state machine, switched on by a landing: the surface dips under the
// character and comes back, once.
class PlatformDip : public eng::Component {
 public:
  static constexpr double kSeconds = 0.3;
  static constexpr float kDepth = 0.18f;  // units

  void OnFrame() override;

 private:
  double time_ = 0;
  float rest_y_ = 0;
  bool started_ = false;
};

// Light marks on the sea that pass with the track, so the sea is seen to move with the stones: each
// child keeps its place along z relative to the track, wrapped into the stretch in front of the camera.
class HopWaves : public eng::Component {
 public:
  static constexpr float kStretch = 60;  // units along z the marks repeat over

  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef Track;

  void OnFrame() override;

 private:
  std::vector<float> rest_z_;  // each mark's z with the track at 0
};

// The stone the pet waits on at the start screen, where the track has none: its children are shown only
// while the track is empty.
class HomeStone : public eng::Component {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef Track;

  void OnFrame() override;
};

// On the camera: the sky and the sea take the platforms' colour, lighter above and deeper below.
class HopSky : public eng::Component {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  std::shared_ptr<eng::Material> material;  // the platforms'
  std::string property = "_BaseColor";
  eng::ObjectRef Sea;  // a solid under the track

  void OnFrame() override;
};
