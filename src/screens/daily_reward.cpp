// The daily reward: a streak of seven days, offered when the player comes back one to two days after
// the last offer (the next day), or later (day 1 again).
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "engine/store/stamp.h"
#include "screens/ui_manager.h"
#include "services/ads.h"
#include "services/enum_control.h"
#include "services/instance.h"
#include "services/sound_manager.h"
#include "state/prefs_save.h"
#include "state/value_manager.h"

namespace {

constexpr const char* kStampKey = "sysStringDaily";

void WriteStamp(eng::Engine& e) {
  e.Prefs().SetString(kStampKey, eng::MakeStamp(e.Clock()));
  e.Prefs().Save();
}

}  // namespace

void UIManager::WaitDaily() {
  if (UIManager* hub = instance.get()) hub->StartRoutine(hub->WaitDailyy());
}

void UIManager::DailyReward() {
  StartRoutine(WaitDailyy());
}

eng::Routine UIManager::WaitDailyy() {
  co_await eng::Wait(0.3);
  eng::Engine& e = GetEngine();
  eng::PrefStore& prefs = e.Prefs();
  eng::SaveStore& saves = e.Saves();
  if (EnumControl::CurrectState != EnumControl::What::None || InUI ||
      prefs.GetInt("NotFirstLaunch", 0) != 1 || prefs.GetInt("IsTutorial", 0) != 1 || e.SceneCount() != 1)
    co_return;

  std::optional<eng::Instant> stamp = eng::ReadStamp(prefs.GetString(kStampKey, ""));
  if (saves.Load("IsDaily", 0) != 1 || !stamp) {
    // The first offer of a save; or the stamp was lost (the preference store is wiped when the first
    // run is quit early): day 1 now.
    WriteStamp(e);
    saves.Save("IsDaily", 1);
    CountDayCollection = 1;
    saves.Save("CountDayCollection", 1);
    EDDaily(1);
    co_return;
  }
  // A stored day outside the streak counts as its last day: the next offer is day 1.
  int32_t day = saves.Load("CountDayCollection", 1);
  if (day < 1 || day > kDays) day = kDays;
  const double days = eng::DaysBetween(*stamp, eng::Now(e.Clock()));
  // A stamp in the future (the clock set back) offers nothing and stays: were it moved back to now,
  // putting the clock forward again would pay an extra day.
  const bool offer = days >= 1;
  if (offer) {
    WriteStamp(e);
    day = days >= 2 ? 1 : day % kDays + 1;
  }
  CountDayCollection = day;
  saves.Save("CountDayCollection", day);
  if (offer) EDDaily(1);
}

void UIManager::EDDaily(int i) {
  if (i == 0) {
    StartRoutine(CloseDaily(false));
    return;
  }
  // A reward due while the pet sleeps is lost: the day is used up all the same.
  if (ValueManager::IsSleeping) return;
  OpenPanel(DailyPanel, true);
  daily_claimable_ = true;
  for (const eng::ObjectRef& light : LightsDaily) game::SetActive(light, false);
  const int d = CountDayCollection - 1;
  for (size_t past = 0; past < DoneDaily.size(); ++past)
    game::SetActive(DoneDaily[past], static_cast<int>(past) < d);
  if (d >= 0 && d < static_cast<int>(LightsDaily.size()))
    game::SetActive(LightsDaily[d], true);
  else
    GetEngine().LogLine(std::to_string(CountDayCollection));
}

// Pays once, however fast the taps come: the panel stays tappable while it closes.
void UIManager::Claim() {
  if (!daily_claimable_) return;
  daily_claimable_ = false;
  const int d = CountDayCollection - 1;
  if (d >= 0 && d < static_cast<int>(DailyList.size()))
    if (PrefsSave* wallet = PrefsSave::instance.get()) {
      if (DailyList[d].Coins != 0) wallet->AdCoins(DailyList[d].Coins);
      if (DailyList[d].Diamonds != 0) wallet->AdDiamonds(DailyList[d].Diamonds);
    }
  StartRoutine(CloseDaily(true));
}

eng::Routine UIManager::CloseDaily(bool claimed) {
  daily_claimable_ = false;
  if (claimed) SoundManager::PlayGlobal(1);
  co_await ClosePanel(DailyPanel, false, 0);
  Ads::ShowBanner("UP");
}
