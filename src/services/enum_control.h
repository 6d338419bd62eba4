// The global screen state: whether the house is free for touches.
#pragma once

class EnumControl {
 public:
  enum class What { None = 0, UI = 1, Arrang = 2, Level = 3, OtherRoom = 4 };
  static What CurrectState;
};

const char* ToString(EnumControl::What w);
