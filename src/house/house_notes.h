// Short texts that rise and fade over the house: the reason of a refused tap near the object, and a
// gain ("+10") over the icon of the meter it raised. Also the one answer of every refused tap.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

class HouseNotes : public eng::Component {
 public:
  static eng::Ref<HouseNotes> instance;

  // --- editor fields ----------------------------------------------------------------------------
  std::vector<eng::ObjectRef> MeterIcons;        // the need meters' icons (0..3), where gains rise from
  float FontSize = 52;                           // canvas units; default 52
  float Rise = 140;                              // canvas units a note rises; default 140
  double Seconds = 1.4;                          // real seconds a note lives; default 1.4
  eng::Color ReasonColor{1, 0.97f, 0.92f, 1};    // a refusal's reason, cream
  eng::Color GainColor{0.55f, 0.93f, 0.45f, 1};  // a gain, green

  // A note of `text` centred on `canvas_point` (canvas units of this object's canvas), named `name`.
  void Show(eng::Vec3 canvas_point, const std::string& text, eng::Color color, const std::string& name);
  // The reason note over `object`: a widget's centre, or a world object's origin through the camera.
  void ShowNear(eng::GameObject& object, const std::string& text);
  // "+N" over meter `meter`'s icon; nothing for a gain under one point or a meter without an icon.
  void ShowGain(int meter, float amount);

  void OnCreate() override;
};

namespace game {

inline constexpr int kRefusalSound = 6;  // house sound: the locked "no"

// The keys of the refusal reasons and their texts. One place, so the texts can move to the text
// catalogs: "NotYet", "NeedCoins", "NeedDiamonds", "NotSleepy", "TooHungry", "NeedsToilet", "Asleep",
// "NoMicrophone", "MicNotAllowed".
std::string ReasonText(const std::string& key, int amount = 0);

// A refused tap's answer: `object` punched, the refusal sound, and, when `reason_key` is not empty,
// its text rising near the object.
void Refuse(eng::GameObject* object, const std::string& reason_key = "", int amount = 0);

// A gain shown where it happened: "+N" rising from the meter's icon.
void ShowGain(int meter, float amount);
// A lump added to need meter `meter` (ValueManager::AddToRoomx), its real rise shown as a gain.
void RaiseMeter(int meter, float amount);

}  // namespace game
