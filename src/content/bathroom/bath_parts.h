// The bath scene's builders, shared between its two files.
#pragma once

#include <string>

#include "engine/engine.h"

class Bathroom;

namespace eng {
class Slider;
}

namespace content::bathroom {

inline constexpr int kSoapCount = 5;

// The picture of soap n, under art/.
std::string SoapArt(int soap);

struct BathPanels {
  eng::ObjectRef shine;  // DragShower::WaterEffUI
  eng::ObjectRef frost;  // DragShower::FrozenUI
};

// The bath's controls (close, soaps), the soap pop-up, the buy panel and the shower's overlays.
BathPanels BuildBathPanels(eng::Engine& e, Bathroom& bath);

// The shower's temperature switch, a canvas under `set`: a slider with the hot, normal and cold buttons
// (WaterHot, WaterNormal, WaterCold) on its track.
eng::Slider* BuildTemperatureSwitch(eng::Engine& e, eng::GameObject& set);

}  // namespace content::bathroom
