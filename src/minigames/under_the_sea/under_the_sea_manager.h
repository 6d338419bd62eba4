// Under the Sea ("UnderTheSea", mini-game 8, played over the playground): a fish swims in one of three
// lanes while rows of coral and stars come towards it; a swipe changes lane and speeds the game up by
// 0.05 (1 to 2); a star pays a point in stars, coral ends the run.
//
// The track's units are the game's own: lanes 0.1 apart, the track moves 0.5 a second at speed 1. On the
// screen (canvas units) a lane is kLaneWidth wide and one unit of track kDepth long.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "minigames/frame/mini_game_manager.h"

namespace sea {

inline constexpr const char* kScene = "UnderTheSea";
inline constexpr float kLane = 0.1f;        // track units between two lanes
inline constexpr float kLaneWidth = 300;    // canvas units per lane
inline constexpr float kDepth = 420;        // canvas units per track unit
inline constexpr float kFishY = -560;       // canvas y of the fish
inline constexpr float kTrackSpeed = 0.5f;  // track units a second at speed 1
inline constexpr float kTrackStart = 2.9f;  // track units ahead of the fish where the track begins
inline constexpr float kSpeedStep = 0.05f;  // per swipe
inline constexpr int kMaxRows = 8, kMaxRocks = 3;
inline constexpr int kUnmirroredRow = 6;

}  // namespace sea

class UnderTheSeaManager : public MiniGameManager {
 public:
  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<UnderTheSeaManager> instance;
  static bool CanStart;     // the track moves: a run is going on
  static bool CanMoveChar;  // swipes are taken

  // --- editor fields ----------------------------------------------------------------------------
  std::vector<eng::Template> ListOfObj;  // rows; entry 6 is never mirrored, the last never drawn
  eng::ObjectRef CaseForObj;             // the track that carries the rows
  eng::Template Rocks;                   // a rock beside the lanes, every 6 s
  eng::ObjectRef CaseForRock;            // carries the rocks; children "DefaultRock" stay at a reset
  eng::ObjectRef Floor;                  // the sea floor's pattern, scrolled with the track
  float speedFloor = 2;                  // divisor of the floor's scroll: larger is slower
  eng::ObjectRef Character;              // the fish
  eng::Template StarPrefab;              // flies from the fish to the score after a pick-up
  eng::ObjectRef CaseForStarPrefab;

  // --- run time ---------------------------------------------------------------------------------
  float ZAsix = sea::kTrackStart;   // track units ahead of the fish where rows and rocks appear
  float TrackZ = sea::kTrackStart;  // where the track is, track units ahead of the fish
  bool Flip = false;                // toggles with every row
  float startPos = 0, EndPos = 0;   // pointer x at press and release, canvas units
  std::string CharState = "NormalIddle";

  static constexpr int kSoundOver = 0, kSoundOver2 = 1, kSoundLane = 2, kSoundStar = 3;

  std::string SceneName() const override { return sea::kScene; }
  void ResetRun() override { ResetIt(true); }
  bool PlayedOnTop() const override { return true; }
  void GameOver() override;
  void ResetIt(bool i) override;
  void Close() override;
  void CollectPoint() override;
  // "fish" (its lane x), "speed", "rows" (each row's distance ahead and what stands in which lane),
  // "rocks", "running".
  void Report(nlohmann::ordered_json& game) const override;

  void CreateObjects();
  void PlayAgain() { ResetIt(true); }
  void Go(bool right);
  void CreateStar();
  // Lane x of a part of a row (track units), mirrored rows counted.
  static float LaneOf(const eng::GameObject& part);

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnRemove() override;

 protected:
  void ClearWorld() override { ResetIt(false); }
  void GameFrame() override;

 private:
  eng::Routine CreateIt();
  eng::Routine CreateItRock();
  eng::Routine CanGoo();
  void PlaceOnTrack(eng::GameObject& o, eng::GameObject& track, float z);
  void PlaceFish(float x);
  float fish_x_ = 0;  // lane x, track units
  float fish_from_ = 0, fish_to_ = 0;
  float lane_t_ = 1;        // 0..1 through a lane change
  float floor_offset_ = 0;  // the floor's scroll, 0..1
};
