// The drop-and-merge game: a ball of a random low size waits in a dropper at the top; a finger slides
// the dropper sideways and lets the ball fall into a container. Two balls of one size that touch merge
// into one of the next size; a ball of the top size completes a level: it scores, refills the ball
// allowance and vanishes. The run ends when the allowance is used up.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/shooter/shooter_ball.h"

class ShooterManager : public MiniGameManager {
 public:
  static constexpr int kSizes = 9, kTopSize = 8;
  static constexpr int kWaitingSizes = 3;  // a waiting ball is of size 0 to 2
  static constexpr int kFullAllowance = 200, kAllowanceDrop = 10, kLastStep = 10;
  static constexpr eng::Vec3 kWaitingPlace{0, -0.55f, 0};  // the waiting ball, in the dropper
  static constexpr double kShrinkSeconds = 0.08;           // real time
  static constexpr double kMergeRemoval = 0.1, kTopSizeSeconds = 0.8;
  static constexpr float kGameOverDelay = 0.1f;
  static constexpr int kMergeEffect = 0, kLevelEffect = 1;
  static constexpr int kSoundMerge = 0, kSoundDrop = 1, kSoundLevel = 2;

  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<ShooterManager> instance;

  // --- editor fields ----------------------------------------------------------------------------
  std::array<eng::Template, kSizes> Prefabs;  // entry k: a ball of size k
  std::array<eng::Template, 2> Particles;     // 0: merge effect, 1: level effect
  eng::ObjectRef CaseDrag;                    // the dropper; the waiting ball is its child
  eng::ObjectRef CaseFall;                    // the container of the released balls
  eng::Ref<eng::Text> StepText;               // balls left

  std::string SceneName() const override { return "Shooter"; }
  void ResetRun() override { Restart(); }
  // "score", "left" (balls left), "step", "waiting" (its size, -1 for none), "dropper_x" and
  // "balls": the released balls by size (a merging one until it goes).
  void Report(nlohmann::ordered_json& game) const override;

  void Restart();
  void PlayAgain() { Restart(); }
  void CreateBall();
  void MouseUp();
  void LevelUp(bool x);
  void CreatePart(eng::Vec3 pos, int i);
  void CreateBallDirect(eng::Vec3 pos, int what);
  // "X Y SIZE", for a button or a script.
  void CreateBallDirectAt(const std::string& x_y_size);
  // `self` takes the contact with `partner`, of its size: both go, one of the next size comes.
  void Merge(ShooterBall& self, ShooterBall& partner);

  int BallsLeft() const { return counter; }
  int Levels() const { return Step; }
  ShooterBall* Waiting() const { return item2.get(); }

  void OnCreate() override;
  std::span<const eng::MessageEntry> Messages() const override;

 protected:
  void ScoreSound() override;

 private:
  void ShowCounter();
  void Shrink(ShooterBall& ball);
  eng::Routine WaitCreateBall(eng::Vec3 pos, int what);

  int32_t counter = 0;          // balls left in the current level
  int32_t Step = 0;             // levels started since the scene was loaded, 0 to 10
  eng::Ref<ShooterBall> item2;  // the waiting ball
  bool out_ = false;            // the allowance ran out: the game over is asked for
};
