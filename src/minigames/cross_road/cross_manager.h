// Cross Road ("CrossRoad", mini-game 2): lanes 5 units wide lie one after another along world x, safe
// lanes followed by runs of one to three obstacle lanes whose travellers cross again and again. A tap
// hops the character one lane on; the camera creeps ahead on its own, and a traveller or a camera left
// too far behind ends the run. Every fourth obstacle lane of a run keeps its coin on the character's path.
//
// The lane sets are drawn whole (every entry can come up; a set of one entry gives that entry). Each hop
// removes the oldest lane half a second later: the removals wait in their own list, so each takes the
// lane that is oldest when it falls due and a reset drops the ones still waiting.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "minigames/frame/mini_game_manager.h"

namespace cross_road {

inline constexpr const char* kScene = "CrossRoad";
inline constexpr int32_t kIndex = 2;

}  // namespace cross_road

class CrossManager : public MiniGameManager {
 public:
  static constexpr float kLaneWidth = 5;       // along x
  static constexpr float kFirstPos = -25;      // Pos before the first lane of a run
  static constexpr double kRemoveAfter = 0.5;  // seconds from a hop to its lane's removal
  static constexpr float kSafeDraw = 1.3f;     // a safe lane's index: this times a draw, rounded
  static constexpr int kCoinEvery = 4;         // obstacle lanes per kept coin
  static constexpr float kEnterDrop = 6;       // the lens's swoop, units above its place
  static constexpr double kEnterSeconds = 0.6;
  static constexpr int kSoundDead = 0, kSoundJump = 1, kSoundCoin = 2;

  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<CrossManager> instance;

  // --- editor fields ----------------------------------------------------------------------------
  std::array<eng::Template, 2> EmptyPrefabs;  // safe lanes
  std::vector<eng::Template> ObstaclesL;      // obstacle lanes, used in turn with ObstaclesR;
  std::vector<eng::Template> ObstaclesR;      // child 0 of each is its coin (tag "Respawn")
  eng::ObjectRef CaseFor;                     // the lanes
  eng::ObjectRef Player;                      // the character's root
  eng::ObjectRef Camerax;                     // the camera rig

  std::string SceneName() const override { return cross_road::kScene; }
  void ResetRun() override { PlayAgain(); }
  // "lane" (the character's), "character_x", "camera_x", "dead", "lanes" (their x), "coins" (their x),
  // "travellers" ([x, z, direction of travel along z]), "tweens" (live), "pending_removals".
  void Report(nlohmann::ordered_json& game) const override;

  void PlayAgain();
  void CreateEmpty();
  void CreateObstacle();
  void CreateLogicPrefabs();
  // The camera rig's two children enter: the arm settles, the lens swoops in.
  void PlayCameraEnter();

  void OnCreate() override;
  void OnFirstFrame() override;

 protected:
  void ScoreSound() override;
  void GameFrame() override;

 private:
  eng::GameObject* MakeLane(const eng::Template& lane);
  void RemoveDueLanes();

  float Pos = kFirstPos;
  bool isLeft = true;
  int32_t CounterCoin = 0;
  int32_t Counter = 0;
  int32_t VirtualRandomLimit = 2;       // the first run's build has runs of two
  std::vector<double> removals_;        // seconds left before each hop's lane goes
  std::optional<eng::Vec3> lens_rest_;  // the lens's place, where each swoop ends
};
