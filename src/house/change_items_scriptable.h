// A room's item catalog: classes of furniture (or, in the wardrobe, of dressing), each a list of items
// with prices; and the static helpers over the stored keys of what is owned and selected.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/sprite.h"

struct Ward {
  eng::Sprite Textures;
};

struct Item {
  std::vector<eng::Template> AssetPrefab;  // one for every creation point, or one per point
  std::vector<Ward> Clothes;               // entry 0: the texture of a wardrobe texture class
  std::string NameOfAsset;                 // display name
  eng::Sprite SpriteOfItem;                // icon (level rewards, the shop)
  int32_t Price = 0;
  bool IsDiamond = false;                  // price in diamonds, else coins
  std::vector<float> Hue;                  // eyes: entry 0 the eye hue; empty when none
  eng::Color Tint{1, 1, 1, 1};             // fur: the fur colour
};

struct ClassOfRoom {
  std::string NameOfClass;  // part of the stored keys: unique in the room, never changes
  std::vector<Item> Items;  // item 0 is the default, always owned
};

class ChangeItemsScriptable {
 public:
  std::vector<ClassOfRoom> Classes;

  // The catalog of room r (0..4) from assets/catalog/room<r>.json, built once per engine.
  static std::shared_ptr<ChangeItemsScriptable> ForRoom(int room);

  static void BuyIt(int room, int what, int Which);
  static bool CanBuy(int room, int what);
  static int WhatsFree(int room, int what);
  static void Select(int room, int what, int Which);
  static int Selected(int room, int what);
  static bool IsOwned(int room, int what, int which);
  static std::string SelectedKey(int room, int what);
  static std::string OwnedKey(int room, int what, int which);
};
