// The wall-clock keeper: charges the time since the last stamp to the meters, at a check 0.5 s after
// every room change and then every 30 s while the house is the active scene. Lives across scenes.
#pragma once

#include "engine/engine.h"
#include "engine/store/stamp.h"

class TimeManager : public eng::Component {
 public:
  static eng::Ref<TimeManager> instance;

  eng::Instant currentDate;  // the time read at the last check
  eng::Instant oldDate;      // the stamp read back at the last check
  double difference = 0;     // seconds between them

  // Starts a check chain: a first pass after 0.5 s, then every 30 s.
  void Check();
  // Stores now as the stamp (unless the stored one is later: a stamp never moves back) and, while the
  // house is loaded, the meters.
  void SavePrefs();

  void OnCreate() override;
  // Quitting: saves, or wipes the PrefStore while the first run is unfinished.
  void OnQuit() override;

 private:
  eng::Routine WaitCheck(double wait);
};
