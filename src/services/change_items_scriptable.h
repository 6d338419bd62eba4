// A room's item catalog: classes of furniture (or, in the wardrobe, of dressing), each a list of items
// with prices; and the static helpers over the stored keys of what is owned and selected.
//
// The catalog of room r is the file assets/catalog/room<r>.json:
//   {"classes": [{"name": "Sofa", "items": [{"name": "Cozy Teal Sofa",
//     "art": ["furniture/living_sofa_0.svg"], "price": 0, "diamonds": false,
//     "hue": [0.0], "tint": "#F6A25B"}, ...]}, ...]}
// "art" paths are under assets/art/; "hue" and "tint" are optional (no hue; white). What an item's art
// becomes depends on its class:
//   rooms 0..3, every class: one template per picture (AssetPrefab), centred on the creation point
//     (see services/room_frame.h);
//   wardrobe "Clothes", "Eyes", "Fur": the pictures are the item's textures (Clothes, in order: the
//     garment; the left and right iris; the body and head fur pattern);
//   wardrobe "Special": picture 0 the body texture, picture 1 a head piece template;
//   wardrobe "Glasses", "Hats": a template of the picture.
// Attached pieces are drawn in the pet's 1000 x 1200 frame; their templates put the rig's attach
// point ("GlassesPoint", or "HatPoint" for hats and head pieces, from art/pet/rig.json) at their
// origin, at game::kPetPixelsPerUnit (services/room_frame.h).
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
  eng::Sprite SpriteOfItem;                // icon (level rewards, the shop): the item's first picture
  int32_t Price = 0;
  bool IsDiamond = false;       // price in diamonds, else coins
  std::vector<float> Hue;       // eyes: entry 0 the eye hue; empty when none
  eng::Color Tint{1, 1, 1, 1};  // fur: the fur colour
};

struct ClassOfRoom {
  std::string NameOfClass;  // part of the stored keys: unique in the room, never changes
  std::vector<Item> Items;  // item 0 is the default, always owned: its price is what a duplicate level-up
                            // card of the class pays
};

class ChangeItemsScriptable {
 public:
  std::vector<ClassOfRoom> Classes;

  // The catalog of room r (0..4) from assets/catalog/room<r>.json, built once per engine. A missing
  // or broken file gives an empty catalog (and a log line).
  static std::shared_ptr<ChangeItemsScriptable> ForRoom(int room);

  // Class `what` of room `room`'s catalog, by position; a class the catalog lacks fails loudly.
  static void BuyIt(int room, int what, int Which);
  static bool CanBuy(int room, int what);
  static int WhatsFree(int room, int what);
  static void Select(int room, int what, int Which);
  // The stored selection; 0 when it names no item of the class (a catalog that has shrunk).
  static int Selected(int room, int what);
  static bool IsOwned(int room, int what, int which);
  static std::string SelectedKey(int room, int what);
  static std::string OwnedKey(int room, int what, int which);
};
