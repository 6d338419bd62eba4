/*
 * Defines the class-wide slots through which lower layers reach the house's controllers, and
 * empties them on the class-wide reset.
 */
#include "services/house_ports.h"

#include "engine/statics.h"

game::Port<RoomPort> RoomPort::slot;
game::Port<BedroomPort> BedroomPort::slot;
game::Port<TutorialPort> TutorialPort::slot;
game::Port<FoodPort> FoodPort::slot;
game::Port<MenuPort> MenuPort::slot;
game::Port<TalkPort> TalkPort::slot;
game::Port<BathPort> BathPort::slot;
game::Port<ShowerPort> ShowerPort::slot;
game::Port<TeethPort> TeethPort::slot;
game::Port<SwingPort> SwingPort::slot;
game::Port<TrampolinePort> TrampolinePort::slot;

namespace {
// A new port needs its line here as well as its definition above, or its slot is not cleared with
// the others.
eng::StaticReset reset{[] {
  RoomPort::slot = {};
  BedroomPort::slot = {};
  TutorialPort::slot = {};
  FoodPort::slot = {};
  MenuPort::slot = {};
  TalkPort::slot = {};
  BathPort::slot = {};
  ShowerPort::slot = {};
  TeethPort::slot = {};
  SwingPort::slot = {};
  TrampolinePort::slot = {};
}};
}  // namespace
