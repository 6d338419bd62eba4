/*
 * Holds the one screen state shared by the whole game, puts it back to None on the class-wide
 * reset, and names a state as text, with "None" for values outside the enum.
 */
#include "services/enum_control.h"

#include "engine/statics.h"

EnumControl::What EnumControl::CurrectState = EnumControl::What::None;

namespace {
eng::StaticReset reset{[] { EnumControl::CurrectState = EnumControl::What::None; }};
}

const char* ToString(EnumControl::What w) {
  switch (w) {
    case EnumControl::What::None:
      return "None";
    case EnumControl::What::UI:
      return "UI";
    case EnumControl::What::Arrang:
      return "Arrang";
    case EnumControl::What::Level:
      return "Level";
    case EnumControl::What::OtherRoom:
      return "OtherRoom";
  }
  return "None";
}
