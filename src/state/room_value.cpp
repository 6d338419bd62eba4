#include "state/room_value.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/store/pref_store.h"
#include "state/level_manager.h"
#include "state/value_manager.h"

namespace {

constexpr float kFull = 100;
constexpr float kBarTolerance = 0.03f;  // of a full bar: closer than this, the bar stays put

// The bar's tint for the player: green when fine, yellow when it needs care soon, red when urgent.
eng::Color TintFor(float value) {
  if (value > 50) return {0.36f, 0.78f, 0.35f, 1};
  if (value >= 20) return {0.98f, 0.80f, 0.24f, 1};
  return {0.91f, 0.30f, 0.25f, 1};
}

void AddLevelProgress(float amount) {
  if (LevelManager* level = LevelManager::instance.get()) level->AdToLevelFloat(amount);
}

}  // namespace

void RoomValue::RemovePerRoom(float i) {
  Valuee -= RemovePer * i;
  if (!(Valuee > 0)) Valuee = 0;
  WriteLabel();
}

void RoomValue::AdPerRoom(float i) {
  const float was = Valuee;
  float sum = Valuee + AddPer * i;
  if (sum >= kFull) {
    Valuee = kFull;
  } else {
    Valuee = sum;
    if (i > 0 && eng::Current().Prefs().GetInt("IsTutorial", 0) == 1) AddLevelProgress(LevelPer * i);
  }
  WriteLabel();
  // A rise by strokes or the toilet is stored as it happens too (one small write a frame while it
  // lasts): its level progress already is, and a kill must not keep the one without the other.
  ValueManager* meters = ValueManager::instance.get();
  if (Valuee > was && meters) meters->SaveMeter(*this);
}

void RoomValue::AdDirect(float howmuch) {
  Valuee = std::clamp(Valuee + howmuch, 0.0f, kFull);
  if (howmuch > 0) AddLevelProgress(LevelPer * howmuch);
  WriteLabel();
  // A lump of care is stored at once, so a phone killing the app between two checks loses none of it.
  if (ValueManager* meters = ValueManager::instance.get()) meters->SavePrefs();
}

void RoomValue::Refresh(float dt) {
  eng::Image* bar = Img.get();
  if (!bar) return;
  float target = Valuee / kFull;
  float gap = target - bar->fill_amount;
  if (std::abs(gap) > kBarTolerance) bar->fill_amount += std::copysign(std::min(dt, std::abs(gap)), gap);
  bar->color = TintFor(Valuee);
}

void RoomValue::WriteLabel() {
  if (eng::Text* label = Value.get()) label->text = std::to_string(std::lround(Valuee)) + "%";
}
