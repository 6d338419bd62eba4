// Whether a store reaches its file, and when not, what the machine refused. A damaged file is not
// among these: it is set aside and the store starts anew, saving as usual.
#pragma once

namespace eng {

enum class Saving {
  kOk,        // every write so far reached the file
  kFailing,   // the last write failed; its changes wait in memory and go with the next one
  kReadOnly,  // nothing is written this run: the file (kept as it is) or its folder takes no writes
};

enum class SaveTrouble {
  kNone,
  kDiskFull,
  kNoAccess,   // a read-only folder or disk, a permission refused, a name that cannot be opened
  kInUse,      // another program holds the file
  kDiskError,  // an I/O error, or anything else the system refused
  kNewerGame,  // the file was written by a newer version of the game in a way this one cannot write
};

struct StoreHealth {
  Saving saving = Saving::kOk;
  SaveTrouble trouble = SaveTrouble::kNone;
  bool read_at_start = true;  // false: the file could not be read, the run shows defaults in its place
};

// The worse of two stores' states, for one word on screen.
inline StoreHealth Worse(const StoreHealth& a, const StoreHealth& b) {
  if (a.read_at_start != b.read_at_start) return a.read_at_start ? b : a;
  return static_cast<int>(a.saving) >= static_cast<int>(b.saving) ? a : b;
}

}  // namespace eng
