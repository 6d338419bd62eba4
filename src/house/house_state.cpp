/*
 * Answers questions about the house straight from the preference store, the save store and the
 * meters, and keeps no copy, so each answer is as fresh as what is stored.
 */
#include "house/house_state.h"

#include "engine/engine.h"
#include "engine/store/keys.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "state/value_manager.h"

namespace game {

int TutorialFlag() {
  return eng::Current().Prefs().GetInt("IsTutorial", 0);
}

float Meter(int m) {
  return ValueManager::instance->RoomValues.at(m).Valuee;
}

std::string HintKey(int room, int hint) {
  return eng::StoreKey(room, "Tutorial", hint);
}

bool HintDone(int room, int hint) {
  // A flag missing from the store loads as 0 and so counts as not done.
  return eng::Current().Saves().Load(HintKey(room, hint), 0) != 0;
}

bool WearsWholeOutfit() {
  const eng::SaveStore& saves = eng::Current().Saves();
  auto worn = [&](const char* wardrobe_class) {
    return saves.Load(eng::StoreKey("Room", 4, "Class", wardrobe_class), 0) > 0;
  };
  // A class counts as worn when its stored number is above 0. Clothes 2 with hats 1 pass, while
  // clothes alone fail unless "IsSpecial" is set.
  return (worn("Clothes") && (worn("Glasses") || worn("Hats"))) || saves.Load("IsSpecial", 0) != 0;
}

bool SceneKnown(const std::string& name) {
  eng::Engine& e = eng::Current();
  if (e.IsSceneRegistered(name)) return true;
  e.LogLine("No scene named '" + name + "'");
  return false;
}

}  // namespace game
