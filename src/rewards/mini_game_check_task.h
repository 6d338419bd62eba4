// Turns the best score of the last mini-game visit into task steps: one MiniCollection per mini-game
// number, each threshold reached sends one step of its kind to the board.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"

struct MiniCollection {
  std::vector<int32_t> HowMuch;     // score thresholds
  std::vector<std::string> SendTo;  // the kind each threshold advances; as long as HowMuch

  // One step to the board for every threshold that `points` reaches.
  void Check(int32_t points) const;
};

class MiniGameCheckTask : public eng::Component {
 public:
  static constexpr double kCheckWait = 0.3;  // scaled seconds

  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<MiniGameCheckTask> instance;

  // --- editor fields ----------------------------------------------------------------------------
  std::vector<MiniCollection> MiniCollections;  // indexed by mini-game number

  // The mini-game about to be played (Ads::CurrectMiniGame).
  static void SetLastGame(int32_t i);
  // Starts the result check on the live checker.
  static void Check();

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  eng::Routine WaitCheck();
};
