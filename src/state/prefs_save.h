// The wallet: coins, diamonds and stars, shown on the counters and stored at every change; also a few
// class-wide flags the rooms share, and the way to the level map.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "services/shared_flags.h"

// The class-wide IsSound comes from SoundSwitch.
class PrefsSave : public eng::Component, public SoundSwitch {
 public:
  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<PrefsSave> instance;
  static int32_t Coins;       // never below 0; stored under "Coins" (PrefStore)
  static int32_t Diamonds;    // "Diamonds"
  static int32_t Stars;       // "Stars"
  static bool EnabledAssets;  // a bedroom wake-up scene is running
  static int32_t LastRoom;    // the room shown: 0 living, 1 kitchen, 2 bathroom, 3 bedroom, 4 wardrobe

  // --- editor fields ----------------------------------------------------------------------------
  eng::Ref<eng::Text> CoinCount;                  // coin counter label
  eng::Ref<eng::Text> DiamondCount;               // diamond counter label
  eng::Ref<eng::Text> StarsCount;                 // star counter label
  std::vector<eng::ObjectRef> ListOfShowCounter;  // 0, 1: the house's counters; 2: the playground's

  // Add `i` (negative spends); the balance never goes below 0; stored and flushed at once.
  void AdCoins(int32_t i);
  void AdDiamonds(int32_t i);
  void AdStars(int32_t i);
  // Reads the balances from the store again and shows them (after a purchase that could not be saved).
  void ReloadBalances();
  // 0: the house's counters; otherwise the playground's.
  void EDCounter(int i);
  // Opens the level map on top of the house (bound to the level display).
  void GoToMapLevel();

  void OnCreate() override;
  void OnActivate() override;

 private:
  eng::Routine WaitMapMap();
  void ShowBalances();
};
