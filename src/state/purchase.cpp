/*
 * Commits spending through both stores together; on failure the wallet rereads its balances,
 * because the callback may already have changed them in memory.
 */
#include "state/purchase.h"

#include "engine/engine.h"
#include "engine/store/purchase.h"
#include "state/prefs_save.h"

namespace game {

bool Purchase(const std::function<void()>& spend_and_store) {
  eng::Engine& e = eng::Current();
  if (eng::CommitPurchase(e.Prefs(), e.Saves(), spend_and_store)) return true;
  e.LogLine("A purchase could not be saved; nothing was spent");
  if (PrefsSave* wallet = PrefsSave::instance.get()) wallet->ReloadBalances();
  return false;
}

}  // namespace game
