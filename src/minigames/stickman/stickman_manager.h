// The rope swing: anchors hang along the way; while the finger is down the player hangs on a rope from
// the nearest anchor and swings, and flies on when it lets go. Every press plans three anchors, three
// ground pieces and three coins further on; bounce pads push the player forward and up, coins pay, and
// a hazard or a fall ends the run.
//
// The world is bounded: each planned object is made only once it comes within kMakeAhead of the camera,
// and what falls kRemoveBehind behind it goes (anchors through the "des" strip that follows the camera).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "minigames/frame/mini_game_manager.h"

class Player;

class StickmanManager : public MiniGameManager {
 public:
  static constexpr float kAnchorGap = 700, kGroundGap = 1100, kCoinGap = 1000;  // units
  static constexpr int kPerPress = 3;
  static constexpr float kMakeAhead = 1500, kRemoveBehind = 1200;  // units from the camera's x
  static constexpr float kUnitsPerMetre = 100;                     // the swing's units in Box2D's metres
  static constexpr float kGameOverDelay = 0.1f;
  static constexpr int kSoundLost = 1, kSoundCoin = 3;

  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<StickmanManager> Instance;
  static bool OverGame;  // the run was lost: no more input

  // --- editor fields ----------------------------------------------------------------------------
  eng::Template Anchor;                         // 2D body, distance joint, line, AnchorComponent
  eng::Template Ground;                         // a ground piece; its parts act by their tags
  eng::Template Coin;                           // a trigger with a coin's CameraMovement
  std::vector<eng::ObjectRef> AnchorPositions;  // rows for anchors (their local y and z)
  eng::ObjectRef StartPosAnchor;                // where the first anchor of a run hangs
  eng::ObjectRef GroundPos;                     // parent of the ground pieces
  std::vector<eng::ObjectRef> CoinInstaPos;     // rows for coins (their world z)
  std::array<eng::Template, 1> Particle;        // 0: player lost
  std::array<std::shared_ptr<eng::AudioClip>, 4> ListOfSounds;  // 0, 2 bounce; 1 lost; 3 coin
  std::vector<eng::Ref<eng::AudioSource>> Sources;              // the manager's own, for its sounds
  eng::Ref<Player> ThePlayer;
  eng::ObjectRef Camera;

  std::string SceneName() const override { return "Flying Fruit"; }
  void ResetRun() override { PlayAgain(); }
  // "score", "over", "player" [x, y], "speed" [x, y] (units/s), "rope", "presses", "anchors" (the set),
  // "objects" {anchors, ground, coins} live in the scene, "planned" [xAxis, xAxisG, xAxisC].
  void Report(nlohmann::ordered_json& game) const override;

  void PlayAgain();
  void InstaStartAnchors();
  void InstaAnchorsNew();
  void InstaGround();
  void CoinInsta();
  void CallInstantiateForAnotherScript();
  void CreateParticle(int i, eng::GameObject& where);
  void PlaySound(int i, float delay);
  // The player touched a hazard or fell: the run ends.
  void Lose(eng::GameObject& player);

  // Objects live in the scene (the rows' and the ground's children).
  int LiveAnchors() const;
  int LiveGround() const;
  int LiveCoins() const;
  float PlannedAnchorsTo() const { return xAxis; }
  float PlannedGroundTo() const { return xAxisG; }
  float PlannedCoinsTo() const { return xAxisC; }

  void OnCreate() override;
  void OnFirstFrame() override;
  std::span<const eng::MessageEntry> Messages() const override;

 protected:
  void ScoreSound() override { PlaySound(kSoundCoin, 0); }
  void GameFrame() override;

 private:
  void MakeNear();
  void RemoveFar();
  float CameraX() const;
  eng::GameObject* DrawRow(const std::vector<eng::ObjectRef>& rows);

  float xAxis = 0, xAxisG = 0, xAxisC = 0;  // x of the last anchor, ground piece and coin planned
  // x of the last anchor, ground piece and coin made: each series is made up to its plan as the
  // camera comes near.
  float madeAnchors_ = 0, madeGround_ = 0, madeCoins_ = 0;
  eng::Vec3 PlayerStartPos;
};
