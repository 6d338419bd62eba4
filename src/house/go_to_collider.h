// A room object the player taps to go somewhere: a scene on top of the house, or one of the places
// named by `Scene`.
#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"

class GoToCollider : public eng::Component {
 public:
  static bool clicked;  // a room object's tap is being handled; others wait

  // A scene name, or "Toilet", "Bathroom", "Bedroom2", "Wardrobe", "Gift", "Supermarket",
  // "Supermarket2", "MiniGames". Default "".
  std::string Scene;

  bool ReceivesTouches() const override { return true; }
  void OnRelease(const eng::Touch& touch) override;
  // A room hidden while its object's tap waits: the tap is dropped, and the others may go again.
  void OnDeactivate() override;

 private:
  // Why the tap is refused: nullopt when it is not; "" for no text; else the reason's key.
  std::optional<std::string> Refusal() const;
  bool Reachable() const;
  void Feedback();
  eng::Routine WaitSec();
  bool handling_ = false;  // this object's tap is the one being handled
};
