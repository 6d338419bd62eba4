// Hop ("HopGame", mini-game 3): the character hops in place while a track of platforms, 5 units apart at
// random sideways places, comes towards it at 10 units a second of scaled time; a drag steers it
// sideways onto the next platform. Every landing adds a platform far ahead and takes the oldest away
// behind; every sixth platform carries a coin and turns the platforms (and the sky) another colour; every
// 21st is smaller (down to 0.6) and faster (up to about 1.45). A miss touches the platform's "Respawn"
// areas and ends the run.
//
// The world is frozen (time scale 0) whenever a run is not in progress, and after a resume or a continue
// until the next press: the track waits for the finger. The colours are drawn from the whole set.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/engine.h"
#include "engine/render/material.h"
#include "minigames/frame/mini_game_manager.h"

class HopMoves;

namespace hop {

inline constexpr const char* kScene = "HopGame";
inline constexpr int32_t kIndex = 3;

}  // namespace hop

class HopManager : public MiniGameManager {
 public:
  static constexpr float kSpacing = 5;         // units between platforms along z
  static constexpr float kTrackSpeed = 10;     // units per second of scaled time
  static constexpr float kSteerSpeed = 5;      // units per second of scaled time, at most
  static constexpr float kCharacterY = 0.27f;  // the character's height over the track
  static constexpr float kRemoveBehind = -10;  // the track's z past which a landing removes the oldest
  static constexpr int kCoinAfter = 4;         // Counter above this: the platform carries a coin
  static constexpr int kShrinkAfter = 20;      // CounterScale at this: the platform shrinks and speeds up
  static constexpr float kShrinkStep = 0.1f;   // x and y of the platform scale
  static constexpr float kSmallest = 0.6f;     // no shrink below this
  static constexpr float kSpeedStep = 0.05f;   // time scale per speed-up
  static constexpr float kFastest = 1.4f;      // no speed-up from this on
  static constexpr float kGameOverDelay = 0.2f;
  static constexpr int kSoundLand = 0, kSoundCoin = 1, kSoundLost = 2;
  static constexpr const char* kBaseColor = "_BaseColor";

  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<HopManager> instance;
  static eng::Color CurrectColor;  // the platforms' target colour
  static bool IsClicked;           // the run was started by a first press

  // --- editor fields ----------------------------------------------------------------------------
  eng::Template Prefab;                  // a platform; child 0 is its landing surface (tag "Finish")
  eng::Template Coin;                    // its root's position is its place on the landing surface
  eng::ObjectRef CaseFor;                // the track
  eng::ObjectRef Character;              // child 0 carries the character's moves
  std::array<eng::ObjectRef, 2> Limits;  // their world x bound the platforms and the steering
  std::shared_ptr<eng::Material> Mat;    // the platforms' material, "_BaseColor" following CurrectColor
  std::vector<eng::Color> Colorss;       // entry 0 first, then drawn from all

  // --- run time ---------------------------------------------------------------------------------
  eng::Ref<HopMoves> Char;  // the character's moves: "Normal", "Enter", "Jump", "Dead"

  std::string SceneName() const override { return hop::kScene; }
  void ResetRun() override { PlayAgain(); }
  // "track_z", "speed" (newTimescale), "time_scale" (the game's), "platforms" (live), "clicked",
  // "steering", "steer_x" (the x the drag steers to), "scale" (the next platform's x scale),
  // "character" ([x, y, z]), "state" (the character's), "next" ([x, z] of each platform not yet landed
  // on, nearest first) and "coins" (whether each of those carries one).
  void Report(nlohmann::ordered_json& game) const override;

  void PlayAgain();
  void CreatePrefab();
  void CollectCube();
  float NewTimescale() const { return newTimescale; }

  void OnCreate() override;
  void OnFirstFrame() override;

 protected:
  void ClearWorld() override;
  void BuildRun() override;
  void ScoreSound() override;
  void GameFrame() override;

 private:
  void DestroyPlatforms();
  void Steer();
  float LimitX(int i) const;

  bool IsDraged = false;
  float screenDepth = 0;  // the character's distance in front of the camera when the press began
  eng::Vec3 offset;       // the character's world position less the finger's, at the press
  float steer_x_ = 0;     // where the drag steers the character to (for the runner's dump)
  int32_t Counter = 0;
  int32_t CounterScale = 0;
  eng::Vec3 Pos{0, 0, kSpacing};
  eng::Vec3 CurrectScale{1, 1, 1};
  float newTimescale = 1;
};
