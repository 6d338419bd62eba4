// The house's menu hub: the class-wide menu flags the whole game reads, and the panels over the house
// (settings, daily reward, rating, exit, sleep potion, mini-games, to-do list).
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

class UIManager : public eng::Component {
 public:
  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<UIManager> instance;
  static bool InUI;     // a panel or menu is open
  static bool IsSound;  // music on ("IsSound")
  static bool IsFx;     // effects on ("IsFx")
  static bool IsNotif;  // reminders on ("IsNotif")

  // --- editor fields ----------------------------------------------------------------------------
  std::string DefaultVideo;         // the tutorial video clip (a path under assets/)
  eng::Template ParticleHalloween;  // the seasonal decoration's effect

  // Class-wide shortcuts the house calls (nothing without a live instance).
  static void WaitDaily();
  static void CheckPotionButton();
  void MiniGameED(int i);
  void CreateParticlePotion();
  void Exit(int i);

  void OnCreate() override;
  void OnActivate() override;
};
