/*
 * Keeps the coin, diamond and star balances on screen and in the store, and leads into the intro,
 * the tutorial or the level map. OnActivate loads the balances and the sound switch, then starts
 * the intro on a first launch or the tutorial if it was left unfinished. The three Ad methods
 * share AddToBalance, so they follow the same limits and saving.
 */
#include "state/prefs_save.h"

#include <algorithm>
#include <string>

#include "engine/statics.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "engine/store/value_ranges.h"
#include "services/enum_control.h"
#include "services/house_rooms.h"
#include "services/instance.h"
#include "services/screen_helpers.h"
#include "services/shared_flags.h"
#include "services/sound_manager.h"
#include "state/value_manager.h"

eng::Ref<PrefsSave> PrefsSave::instance;
int32_t PrefsSave::Coins = 0;
int32_t PrefsSave::Diamonds = 0;
int32_t PrefsSave::Stars = 0;
bool PrefsSave::EnabledAssets = false;
int32_t PrefsSave::LastRoom = 0;

namespace {

using namespace game::house_rooms;

eng::StaticReset reset{[] {
  PrefsSave::instance = {};
  PrefsSave::Coins = PrefsSave::Diamonds = PrefsSave::Stars = 0;
  PrefsSave::EnabledAssets = false;
  PrefsSave::LastRoom = 0;
}};

constexpr int32_t kStartCoins = 50;
constexpr int32_t kStartDiamonds = 10;
constexpr int32_t kStartStars = 10;

void ShowCount(const eng::Ref<eng::Text>& label, int32_t count) {
  if (eng::Text* t = label.get()) t->text = std::to_string(count);
}

// Adds to a balance, held within 0 and the largest int (it saturates, never wraps), shows it and stores it
// at once: a killed app loses nothing.
void AddToBalance(int32_t& balance, int32_t amount, const char* key, const eng::Ref<eng::Text>& label) {
  // A negative balance counts as 0 before the sum, so -5 plus 20 gives 20. Spending 50 from 30
  // gives -20, which the next line lifts to 0; callers must check beforehand that the price can be
  // paid.
  balance = eng::SaturatingAdd(std::max(balance, 0), amount);
  if (balance < 0) balance = 0;
  ShowCount(label, balance);
  eng::PrefStore& prefs = eng::Current().Prefs();
  prefs.SetInt(key, balance);
  prefs.Save();
}

}  // namespace

void PrefsSave::OnCreate() {
  if (!game::Register(instance, this)) RemoveSelf();
}

void PrefsSave::OnActivate() {
  // A copy turned down in OnCreate may still be activated; it must not reload the shared balances
  // or start the intro again.
  if (IsRemoving()) return;
  eng::Engine& e = GetEngine();
  ReloadBalances();
  IsSound = e.Saves().Load("IsSound", 1) == 1;
  EDCounter(0);
  if (e.Prefs().GetInt("NotFirstLaunch", 0) == 0) {
    e.LoadScene("Intro", eng::LoadMode::Additive);
    BlackControl::EDBlackk(true, 0);
  } else if (e.Prefs().GetInt("IsTutorial", 0) == 0) {
    // The app was killed during the tutorial: it starts again from its first step.
    ValueManager* meters = ValueManager::instance.get();
    if (meters && meters->Tutorial) meters->CreateTutorial();
  }
}

void PrefsSave::ReloadBalances() {
  eng::PrefStore& prefs = GetEngine().Prefs();
  // The start amounts apply only while a key is absent, and they are not written here; a balance
  // is first stored when it changes.
  Coins = prefs.GetInt("Coins", kStartCoins);
  Diamonds = prefs.GetInt("Diamonds", kStartDiamonds);
  Stars = prefs.GetInt("Stars", kStartStars);
  ShowBalances();
}

void PrefsSave::AdCoins(int32_t i) {
  AddToBalance(Coins, i, "Coins", CoinCount);
}

void PrefsSave::AdDiamonds(int32_t i) {
  AddToBalance(Diamonds, i, "Diamonds", DiamondCount);
}

void PrefsSave::AdStars(int32_t i) {
  AddToBalance(Stars, i, "Stars", StarsCount);
}

void PrefsSave::EDCounter(int i) {
  if (ListOfShowCounter.empty()) return;
  for (size_t k = 0; k < ListOfShowCounter.size(); ++k) {
    // The first two entries belong to the house and the rest to the other view. With i = 0,
    // entries 0 and 1 are shown and entry 2 is hidden; any other i turns this round.
    bool house_counter = k < 2;
    game::SetActive(ListOfShowCounter[k], house_counter == (i == 0));
  }
}

void PrefsSave::GoToMapLevel() {
  eng::Engine& e = GetEngine();
  // A build without the level map leaves its button dead: loading a scene that is not there would end
  // the game.
  if (UiFlags::InUI || e.Prefs().GetInt("IsTutorial", 0) != 1 || e.SceneCount() > 1 ||
      !e.IsSceneLoaded("Main") || LastRoom == kWardrobe || !e.IsSceneRegistered("MapLevel"))
    return;
  SoundManager::PlayGlobal(0, 0, 1);
  StartRoutine(WaitMapMap());
}

eng::Routine PrefsSave::WaitMapMap() {
  // Set before the wait, so a second press within the 0.3 s is turned away by GoToMapLevel.
  UiFlags::InUI = true;
  co_await eng::Wait(0.3);
  EnumControl::CurrectState = EnumControl::What::UI;
  GetEngine().LoadScene("MapLevel", eng::LoadMode::Additive);
  // Set again because the flag is class-wide and may have been cleared during the wait.
  UiFlags::InUI = true;
  BlackControl::EDBlackk(true, 0);
}

void PrefsSave::ShowBalances() {
  ShowCount(CoinCount, Coins);
  ShowCount(DiamondCount, Diamonds);
  ShowCount(StarsCount, Stars);
}
