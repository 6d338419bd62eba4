// Spiral ("Spiral Cake", mini-game 4): a cake tower of segments, taken in turn from two sets, turns about
// its upright axis and climbs 3.445 units a step while the character stays in front of it; the player
// taps to jump over the hazards (tag "Finish") and to miss or take the treats (tag "Respawn") that the
// turning tower brings round. The first tap of a run starts the tower and does not jump. The time scale
// starts at 0.5, each new segment adds 0.1 up to 1.3; a hazard ends the run with the time scale at 0.
//
// Each segment is one turn of the character's path: the tower turns once and climbs one segment per step,
// so a segment's pieces meet the character where the segment places them. Each step's climb takes over
// the time the last one ran past its end, so the climb stays in time with the turn however long a run
// goes. The sets are drawn whole: every entry can come up, a set of one entry gives that entry.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "minigames/frame/mini_game_manager.h"

namespace spiral {

inline constexpr const char* kScene = "Spiral Cake";
inline constexpr int32_t kIndex = 4;

}  // namespace spiral

class SpiralManager : public MiniGameManager {
 public:
  static constexpr float kClimb = 3.445f;               // units the tower climbs a step
  static constexpr float kCharacterScale = 0.6114264f;  // the character's scale at every reset
  static constexpr double kStartScale = 0.5;            // the time scale a reset sets
  static constexpr double kTopScale = 1.3;              // no rise once the scale reaches this
  static constexpr float kScaleStep = 0.1f;             // the rise per segment
  static constexpr int kKept = 8;                       // segments the tower holds at most
  static constexpr int kParticleTaken = 0, kParticleLost = 1;
  static constexpr int kSoundJump = 1, kSoundLost = 2, kSoundTreat = 3;

  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<SpiralManager> instance;
  static bool FirstClick;  // the first tap of this run has started the tower

  // --- editor fields ----------------------------------------------------------------------------
  std::vector<eng::Template> Prefabs;   // the two sets of segments, used in turn
  std::vector<eng::Template> Prefabs2;  //
  eng::ObjectRef CaseFor;               // the tower
  float Distance = -kClimb;             // local y from one segment to the next (segment k at Distance * k)
  float Speed = 2;                      // seconds of one step and of one full turn
  eng::Ref<eng::Animator> MainChar;     // the character's body: states "Normal" and "Jump"
  std::vector<eng::Template> Particle;  // 0 a treat taken, 1 the character lost
  std::vector<std::shared_ptr<eng::AudioClip>> ListOfSounds;  // 1 jump, 2 lost, 3 treat (0 unused)

  std::string SceneName() const override { return spiral::kScene; }
  void ResetRun() override { Restart(); }
  // "height" (the tower's y), "turn" (its angle, degrees), "segments" (their count), "counter",
  // "time_scale", "first_click", "lost", "state" (the character's), "jump_y", "pieces" (every hazard
  // and treat still on the tower: [x, y, z, kind] in the world, kind "hazard" or "treat"), "tweens".
  void Report(nlohmann::ordered_json& game) const override;

  void Restart();
  // The tap: the first of a run starts the tower, each later one jumps from "Normal".
  void Jump();
  void GoTo();
  void CreatePrefab();
  void CreateParticle(int i, eng::GameObject& where);
  void PlaySound(int i, float delay);
  // The character touched a hazard / a treat.
  void Lose(eng::GameObject& body);
  void Take(eng::GameObject& treat);
  bool Lost() const { return lost_; }

  // Where a piece of a segment meets the character: the local y (within the segment, 0 at its top, down
  // to -kClimb) of the path at `degrees` of the turn the segment passes in. The climb eases out like the
  // tower's tween, so the path follows that curve, not a straight helix.
  static float PathHeight(float degrees);
  // The local position of a piece on the path at `degrees` of the turn, `radius` from the axis and `up`
  // above the path.
  static eng::Vec3 PathPoint(float degrees, float radius, float up = 0);

  void OnCreate() override;
  void OnFirstFrame() override;

 protected:
  void ScoreSound() override { PlaySound(kSoundTreat, 0); }
  void GameFrame() override;

 private:
  double TurnPhase() const;  // the tower's turn, degrees in [0, 360)

  int32_t Counter = 0;     // segments built in this run
  bool What = false;       // the next segment comes from Prefabs2; carried on from run to run
  float Go = 0;            // the height the current step climbs to
  double step_start_ = 0;  // scaled time at which the current step began
  bool lost_ = false;      // a hazard was touched in this run
};
