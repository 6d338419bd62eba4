// The teeth scene ("Teeths", on top of the house): a close look at the pet's open mouth with a vacuum
// that sucks the food bits off and a brush that scrubs the stain away. Each step, once done, pays 5 coins
// and 25 on the bathroom meter with a coin effect (CharacterControll::CollectCoinTeeths, at most once per
// dirtying and only while this scene is open).
#pragma once

#include "engine/engine.h"
#include "services/house_ports.h"

class TeethManager : public eng::Component, public TeethPort {
 public:
  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<TeethManager> instance;

  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef Canvas;  // the scene's controls (hidden in the first run); the coin effect goes under it
  eng::Template Prefab;   // the coin effect

  // --- run time ---------------------------------------------------------------------------------
  eng::ObjectRef item;  // the effect made last

  // Class-wide entry points (nothing while the teeth scene is not open).
  static void Unload();            // leave: back in the bathroom
  static void CreatePrefabPart();  // the reward: the coin effect and 5 coins
  void GiveReward() override { CreatePrefabPart(); }

  void OnCreate() override;
  void OnFirstFrame() override;
  std::span<const eng::MessageEntry> Messages() const override;

 private:
  void Leave();
  void Reward();
  bool leaving_ = false;
};
