// Jump Ring ("Jumping Ring", mini-game 6): a timed ring toss in a tank of water. Every tap makes every ring
// jump up and to the side of the tap; a ring that slides onto the target's peg scores, and the target may
// move to another place and give the clock five more seconds.
//
// The open counter `Score` counts the visit's scores, so the gating on it thins the target's moves and
// the time bonuses as a visit goes on; the clock never runs above kMaxTimer, so a ring jostled off the
// peg and back by every tap scores each time but cannot keep the run going for ever.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/render/world_text.h"
#include "minigames/frame/mini_game_manager.h"

namespace jump_ring {

inline constexpr const char* kScene = "Jumping Ring";
inline constexpr int32_t kIndex = 6;

}  // namespace jump_ring

class JumpRingManager : public MiniGameManager {
 public:
  static eng::Ref<JumpRingManager> instance;
  static bool isClick;   // the clock has run out: the rings no longer jump
  static int32_t Score;  // the visit's scores so far

  static constexpr float kRunSeconds = 60;
  static constexpr float kMaxTimer = 60;  // the clock's cap: a bonus never lifts it above this
  static constexpr float kBonusSeconds = 5;
  static constexpr float kEndBelow = 0.1f;  // the run ends when the clock passes below this
  static constexpr float kBallMoveSeconds = 1.5f;
  static constexpr float kBallDepthShift = 192.6f;  // the places are drawn this much deeper than Ball
  static constexpr int kSoundJump = 0, kSoundScore = 1;

  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef Ball;                        // the target that moves between places after a score
  std::vector<eng::ObjectRef> BallPositions;  // its places (their local positions)
  eng::Ref<eng::WorldText> TimerText;         // the clock, m:ss
  eng::Template Particle;                     // the score effect
  std::vector<std::shared_ptr<eng::AudioClip>> ListOfSounds;  // 0 jump, 1 score

  std::string SceneName() const override { return jump_ring::kScene; }
  void ResetRun() override { PlayAgain(); }
  // "timer", "clock" (as shown), "over", "score_counter", "rings" (positions), "ball" (the target's place).
  void Report(nlohmann::ordered_json& game) const override;

  void PlayAgain();
  void TimeCounter();
  void CheckAnimAndTimer();
  void CreateParticle(eng::GameObject& where);
  void PlaySound(int i, float delay);
  float Timer() const { return Timer_; }
  // The clock as it reads: whole minutes, a colon, two-digit seconds ("1:00", "0:09").
  static std::string ClockText(float seconds);

  void OnCreate() override;
  void OnFirstFrame() override;

 protected:
  void ScoreSound() override { PlaySound(kSoundScore, 0); }
  void GameFrame() override;

 private:
  float Timer_ = kRunSeconds;
};
