// What Under the Sea asks of the scene it is played over (the playground), which implements it: the
// game reaches it through this, never by including it.
#pragma once

class SeaExit {
 public:
  static SeaExit* current;  // the scene below, while it is loaded

  // The game has opened over it: its fade may lift.
  virtual void SeaOpened() = 0;
  // The game has closed: the scene below takes over again (its top bar, scenery and entry steps).
  virtual void SeaClosed() = 0;

 protected:
  ~SeaExit() = default;
};
