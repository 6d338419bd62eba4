// The pet's level (1..30) and its progress (0..100), the birthday at 100 and the level-up panel with
// its money card and two furniture cards.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Which item classes (positions in the room's catalog) a room offers as level rewards.
struct NumberLevel {
  std::vector<int32_t> ListCollector;
};

class LevelManager : public eng::Component {
 public:
  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<LevelManager> instance;
  static int32_t Level;             // 1..30; "Level" in the SaveStore
  static float LevelFloat;          // 0..100; "LevelPrec"
  static bool AlreadyGoToBirthday;  // the birthday was opened for this progress and not yet left

  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef LevelUpPanel;           // with an animator: "Enter", "Exit"
  eng::ObjectRef CaseForPrefabs;         // where the reward cards go
  eng::Template Prefab;                  // card: child 0 a button with a text child; child 1 holds an image
  std::vector<eng::Sprite> CoinDiamond;  // 0 coin, 1 diamond
  std::vector<eng::Template> Particles;  // 0 coin sparkle, 1 diamond sparkle (each with a DelayAnimator)
  std::vector<eng::Ref<eng::Text>> TextLevel;  // the level labels
  eng::Ref<eng::Image> FillImg;                // the progress bar
  std::vector<NumberLevel> NumLevel;           // by room 0..4

  // --- run time ---------------------------------------------------------------------------------
  int randomAsset = 0;
  eng::ObjectRef itemdiamondcoin;  // the money card last made
  float x = 0;                     // start delay of the next duplicate card's sparkle, seconds

  void AdToLevelFloat(float i);
  void UpdateLevel();
  void EDLevel(int i);
  void SetOnLevel();
  void GoTo(int room, int what, int which);
  void CrateAsset(int room);
  void CratePrefab(int room, int what);
  void CreatePart(int i, eng::GameObject* Case);

  void OnCreate() override;
  void OnFirstFrame() override;
  std::span<const eng::MessageEntry> Messages() const override;

 private:
  eng::Routine WaitLevel(int i);
  eng::Routine WaitSetLevel();
  eng::Routine CratePrefabCoinDiamond();
  eng::Routine WaitSec(int room, int what, int which);
  void ShowLevel();
};
