/*
 * Keeps what the player owns and has selected as numbers in the save store, under keys built from
 * the room and the class name. The catalog is consulted on each call to turn a class position into
 * its name, so reordering classes keeps the saves while renaming one loses them.
 */
#include "services/change_items_scriptable.h"

#include <stdexcept>

#include "engine/store/keys.h"
#include "engine/store/save_store.h"

namespace {

// The returned reference outlives the temporary pointer because the catalog cache holds the room's
// catalog until the reset.
const ClassOfRoom& ClassAt(int room, int what) {
  const auto& classes = ChangeItemsScriptable::ForRoom(room)->Classes;
  if (what < 0 || what >= static_cast<int>(classes.size()))
    throw std::out_of_range("Room " + std::to_string(room) + " has no item class " + std::to_string(what) +
                            "; check assets/catalog/room" + std::to_string(room) + ".json");
  return classes[what];
}

eng::SaveStore& Saves() {
  return eng::Current().Saves();
}

}  // namespace

std::string ChangeItemsScriptable::SelectedKey(int room, int what) {
  return eng::StoreKey("Room", room, "Class", ClassAt(room, what).NameOfClass);
}

std::string ChangeItemsScriptable::OwnedKey(int room, int what, int which) {
  return eng::StoreKey(SelectedKey(room, what), "Asset", which);
}

void ChangeItemsScriptable::BuyIt(int room, int what, int Which) {
  Saves().Save(OwnedKey(room, what, Which), 1);
}

bool ChangeItemsScriptable::IsOwned(int room, int what, int which) {
  return Saves().Load(OwnedKey(room, what, which), 0) != 0;
}

bool ChangeItemsScriptable::CanBuy(int room, int what) {
  return WhatsFree(room, what) != -1;
}

int ChangeItemsScriptable::WhatsFree(int room, int what) {
  int count = static_cast<int>(ClassAt(room, what).Items.size());
  // Starts at 1 because item 0 counts as owned without a stored key. With items 0 to 3 and only 1
  // bought, the answer is 2.
  for (int i = 1; i < count; ++i)
    if (!IsOwned(room, what, i)) return i;
  return -1;
}

void ChangeItemsScriptable::Select(int room, int what, int Which) {
  Saves().Save(SelectedKey(room, what), Which);
}

int ChangeItemsScriptable::Selected(int room, int what) {
  int selected = Saves().Load(SelectedKey(room, what), 0);
  int count = static_cast<int>(ClassAt(room, what).Items.size());
  return selected >= 0 && selected < count ? selected : 0;
}
