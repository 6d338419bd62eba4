#include "state/time_manager.h"

#include <optional>

#include "engine/statics.h"
#include "engine/store/pref_store.h"
#include "services/instance.h"
#include "state/value_manager.h"

eng::Ref<TimeManager> TimeManager::instance;

namespace {

eng::StaticReset reset{[] { TimeManager::instance = {}; }};

constexpr const char* kHouse = "Main";
constexpr const char* kStampKey = "sysString";
constexpr double kFirstWait = 0.5;  // seconds after a room change
constexpr double kNextWait = 30;    // seconds between the checks of a chain

}  // namespace

void TimeManager::OnCreate() {
  if (game::RegisterOrRemoveObject(instance, this)) GetEngine().KeepAcrossLoads(&Object());
}

void TimeManager::Check() {
  StartRoutine(WaitCheck(kFirstWait));
}

void TimeManager::SavePrefs() {
  eng::Engine& e = GetEngine();
  // Never backwards: after a clock set back the later stamp stays, so that once the clock is set right
  // only the real time since is charged, not the time it was wrong.
  std::optional<eng::Instant> stored = eng::ReadStamp(e.Prefs().GetString(kStampKey, ""));
  if (!stored || eng::Now(e.Clock()).utc_ticks > stored->utc_ticks)
    e.Prefs().SetString(kStampKey, eng::MakeStamp(e.Clock()));
  e.Prefs().Save();
  if (!e.IsSceneLoaded(kHouse)) return;
  if (ValueManager* meters = ValueManager::instance.get()) meters->SavePrefs();
}

void TimeManager::OnQuit() {
  eng::Engine& e = GetEngine();
  if (e.Prefs().GetInt("IsTutorial", 0) != 0) {
    SavePrefs();
  } else {
    // Left during the first run: the next start begins again with the intro and fresh balances.
    e.Prefs().DeleteAll();
    e.Prefs().Save();
  }
}

eng::Routine TimeManager::WaitCheck(double wait) {
  eng::Engine& e = GetEngine();
  while (e.ActiveSceneName() == kHouse) {
    co_await eng::Wait(wait);
    wait = kNextWait;
    // A mini-game has replaced the house: its meters are gone, so charge and renew nothing; the stamp
    // stays old and the whole time away is charged at the next check in the house.
    ValueManager* meters = ValueManager::instance.get();
    if (!e.IsSceneLoaded(kHouse) || !meters) continue;
    currentDate = eng::Now(e.Clock());
    std::string stamp = e.Prefs().GetString(kStampKey, "");
    // No stamp yet (a first start) or one that cannot be read: charge nothing and start anew from now.
    oldDate = eng::ReadStamp(stamp).value_or(currentDate);
    difference = eng::SecondsBetween(oldDate, currentDate);
    // A clock set back gives a negative time: charge nothing (it would refill the meters); the later
    // stamp stays.
    if (difference > 0) meters->RemovePerSecAll(static_cast<float>(difference));
    SavePrefs();
  }
}
