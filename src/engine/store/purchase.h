// A purchase across both stores as one commit that no kill can split. The price leaves the preference
// store and the goods enter the save store, two files with a journal each: SQLite commits across files
// atomically only per file in WAL mode. So the preference store's commit carries a record of the save
// store's changes (rows under a reserved key prefix, hidden from the game), tagged with the save file's
// version they bring it to; the save store's commit follows, then the record is cleared. A start that
// finds a record whose save changes never landed rolls them forward.
#pragma once

#include <functional>

#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"

namespace eng {

// Runs `change` (sets, saves and flushes of both stores) held in memory, then commits it as above,
// with everything else pending in either store. False when the first commit failed or a store takes no
// writes this run: both stores' values and pending changes are then as before `change` ran.
bool CommitPurchase(PrefStore& prefs, SaveStore& saves, const std::function<void()>& change);

// At start, once both stores are open: rolls forward a purchase a kill cut in half, and clears its record.
void FinishPurchase(PrefStore& prefs, SaveStore& saves);

}  // namespace eng
