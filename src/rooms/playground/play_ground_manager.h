// The playground ("PlayGround", on top of the house): five rides paid in stars. A ride is unlocked (the
// first always, each purchase the next), bought once (the purchase includes the first turn), then every
// turn costs its play price. Without enough stars the player goes to Under the Sea to earn them.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/under_the_sea/sea_exit.h"

// Where the pet stands on a ride.
struct Posss {
  eng::Vec3 Pos;             // world position
  eng::Vec3 Rot;             // Euler angles, degrees
  eng::Vec3 Scale{1, 1, 1};  // local scale
};

// One ride; the list order of PlayGroundManager::ListOfPos is the ride's index.
struct PrefsPlayGround {
  std::vector<eng::ObjectRef> ListOfButtons;  // on the selection: 0 locked, 1 buy, 2 play
  int Controller = 6;                         // the pet's state machine on the ride
  eng::Sprite ImgForPanel;                    // the ride's picture on the buy panel
  eng::ObjectRef EnableObj;                   // the ride object; showing it starts the ride
  eng::ObjectRef Where;                       // optional parent of the pet on the ride
  Posss Prefs;                                // the pet on the ride
  int PriceBuy = 0;                           // stars
  int PricePlay = 0;                          // stars per turn
  eng::ObjectRef Tutorial;                    // the ride's hint, until its first use

  static bool IsBuyed(int Count);
  static bool IsUnlocked(int Count);
  void EDList(int i);      // shows button i alone
  void EDTutorial(int i);  // 1: the hint unless dismissed; 0: dismissed for good
};

class PlayGroundManager : public eng::Component, public SeaExit {
 public:
  static constexpr int kRideCount = 5;  // 0 roundabout, 1 slide, 2 swing, 3 seesaw, 4 trampoline

  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<PlayGroundManager> instance;
  static bool UIOpen;    // a playground panel is open: taps on rides are ignored
  static int What;       // the ride on the buy panel
  static int Price;      // its buy price
  static int PricePlay;  // the turn price of the ride last asked for
  static eng::Sprite ImgToSet;

  // --- editor fields ----------------------------------------------------------------------------
  std::vector<PrefsPlayGround> ListOfPos;
  eng::ObjectRef PanelSelectItems;
  eng::ObjectRef LockedPanel;
  eng::ObjectRef BuyItemPanel;                 // animation states "Enter" and "Exit"
  std::vector<eng::ObjectRef> CaseForBuyPlay;  // 0 shown when the stars fall short, 1 when they do not
  eng::Ref<eng::Text> BuyPriceText;
  eng::Ref<eng::Image> ImgToSetBuy;
  eng::ObjectRef PlayPanel;  // animation states "Enter" and "Exit"
  eng::Ref<eng::Text> PricePlayText;
  eng::ObjectRef Tutorial;      // the playground's own hint
  eng::ObjectRef AssetsToED;    // scenery hidden while Under the Sea runs
  eng::ObjectRef RideControls;  // shown while on a ride: the way back to the selection
  Posss PetAtHub;               // the pet on the selection, out of the rides' way

  // --- run time ---------------------------------------------------------------------------------
  int WhatBuy = 0;  // the ride last asked for
  int OnRide = -1;  // the ride on screen, -1 on the selection
  // The ride's `Where` the pet rides on. The pet follows it every frame instead of becoming its child:
  // a child would move into this scene and leave with it when the playground unloads.
  eng::ObjectRef Carrier;

  // The pet stops following its ride, where it is in the world (a throw-off, a fall).
  void PetOffTheRide();

  void GoToWhat(int i);
  void GoToPlayGr(int what);  // a tap on a ride in the view
  void LockedClick();
  void CanBuy(int i);
  void BuyPanel(int i);
  void Buy();
  void PlayPanell(int i);
  void PayToPlay();
  void RemovePlay();
  void EDPanel(int i);
  void PlayGame();
  void Unload();
  void EDAssets(bool z);
  void CheckAll();
  void ResetAll();
  void Entry();  // the first frame's steps, again after Under the Sea

  void SeaOpened() override;
  void SeaClosed() override;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAfterFrame() override;
  void OnRemove() override;
  std::span<const eng::MessageEntry> Messages() const override;

 private:
  eng::Routine SelectionRoutine(bool shown);
  eng::Routine LockedRoutine();
  eng::Routine PanelRoutine(eng::ObjectRef panel, bool shown);
  bool Showing(const eng::ObjectRef& o) const;
  eng::Vec3 carried_at_;   // the pet's place in the carrier's frame
  eng::Quat carried_rot_;  // its turn relative to the carrier
};
