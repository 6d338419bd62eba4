// Flip the Frog ("Space Ranger", mini-game 5): a slingshot climb up stepping stones. The frog hangs on
// its stone until the first press; while the finger is down time runs slow; the release flings it the
// opposite way to the pull. Every release adds two stones higher up, every second one a coin; the
// camera follows upwards only; the spikes riding under the camera end the run.
//
// The world's units are the game's own (the anchors' offsets of 1400 per fling and 2100 per coin);
// they live under a root scaled to metres for the physics (kUnitsToMetres).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "minigames/frame/mini_game_manager.h"

namespace flip {

inline constexpr const char* kScene = "Space Ranger";
inline constexpr int32_t kIndex = 5;
inline constexpr float kUnitsToMetres = 0.01f;
inline constexpr float kStoneStep = 1400;  // height added to the stones at every fling
inline constexpr float kCoinStep = 2100;   // height added to the coins at every second fling
// How far above the camera new stones and coins may stand: tapping in place builds no endless ladder.
inline constexpr float kLeadAbove = 2 * kStoneStep;

}  // namespace flip

class FlipTheFrogManager : public MiniGameManager {
 public:
  static eng::Ref<FlipTheFrogManager> Instance;

  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef Player;                                      // the frog (tag "Player") with PlayerMOve
  std::vector<eng::Template> Stone;                           // stepping stones (tag "obstacle")
  eng::Template Coin;                                         // a coin with CoinTrigger (CoinOrBorder set)
  eng::ObjectRef Smile;                                       // shown for 0.8 s when a coin is taken
  std::vector<eng::ObjectRef> BG;                             // backgrounds; one of the first two per run
  std::vector<eng::ObjectRef> InstaPos;                       // stone anchors, 3 or more
  std::vector<eng::ObjectRef> InstaCoinPos;                   // coin anchors
  std::array<eng::Template, 2> Particles;                     // 0: coin taken; 1: the frog lost
  std::vector<std::shared_ptr<eng::AudioClip>> ListOfSounds;  // 0 fling, 1 bump, 2 coin
  eng::ObjectRef Hazard;  // the spikes (tag "gameOver") riding under the camera
  eng::ObjectRef Border;  // below the spikes: removes the stones it meets
  eng::ObjectRef Walls;   // the side walls, riding with the camera

  static constexpr float kSmileSeconds = 0.8f;
  static constexpr int kSoundFling = 0, kSoundBump = 1, kSoundCoin = 2;

  std::string SceneName() const override { return flip::kScene; }
  void ResetRun() override { PlayAgain(); }
  // "frog" (position, the game's units), "speed" (m/s), "kinematic", "over", "time_scale", "stones" and
  // "coins" (how many live), "stone_places" and "coin_places", "camera_y", "background".
  void Report(nlohmann::ordered_json& game) const override;

  void PlayAgain();
  void WhichBgs();
  void InstanceObjects();
  void NewInstantiate();
  void InstaCoin();
  void DestroyAllObjects();
  void SmileOfOn();
  void CreateParticle(int i, eng::GameObject& What);
  void PlaySound(int i, float delay);

  int WhichBg() const { return WhichBg_; }
  int LiveStones() const;
  int LiveCoins() const;

  void OnCreate() override;
  void OnFirstFrame() override;

 protected:
  void ScoreSound() override { PlaySound(kSoundCoin, 0); }
  void GameFrame() override;

 private:
  // A copy of `t` under `anchor` at `local`; with `if_free`, only where none stands yet.
  void PlaceOn(const eng::Template& t, eng::GameObject& anchor, eng::Vec3 local, bool if_free);
  // The highest offset a new stone or coin may take so that it stands within the lead above the camera.
  float Ceiling(const eng::GameObject& anchor) const;
  void RideWithCamera();
  eng::Routine SmileOnOf();
  eng::Routine WaitKinematic();

  float yAxis = 0, CoinyAxis = 0;
  int WhichBg_ = 0;
  eng::Vec3 StartPos;
};
