// Looking at a store file before it is opened for writing: its header, its journal, and whether it is
// ours, damaged, unreadable on this machine, or from a newer game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/store/sqlite_handles.h"
#include "engine/store/store_failure.h"

namespace eng {

// The header's write version above 2: SQLite reads the file and refuses every write to it.
bool HeaderForbidsWrites(const std::string& path);
// A non-empty `-wal` beside the file.
bool HasJournal(const std::string& path);
// A read-only connection that takes no lock and reads no journal ("immutable"): only for a file whose
// journal is empty, that nothing else writes meanwhile. Null when it cannot be opened.
SqliteDb OpenFrozen(const std::string& path);
// The identity in the main file's header (its application id), read from the bytes themselves so that
// no journal comes into it. Nothing when the file has no SQLite header.
std::optional<int32_t> HeaderIdentity(const std::string& path);
// The identity SQLite sees, with the journal's last page 1 over the file's; the connection never
// checkpoints, so nothing of the journal reaches the file.
std::optional<int32_t> JournalIdentity(const std::string& path);

struct FileCheck {
  // kNewer: written by a newer game in a way our writes cannot follow; read, never written.
  enum Verdict { kUsable, kBroken, kUnreadable, kNewer } verdict;
  std::string reason;
  StoreFailure failure;  // kUnreadable: what the machine refused
  SqliteDb reader;       // kUsable, kNewer: the read-only connection it passed through
};

// Looks at an existing file through a read-only connection, so that the file is not changed before it
// passed (SQLite may add empty -wal/-shm beside it): a broken one is set aside with its bytes as they were.
FileCheck CheckFile(const std::string& path);

}  // namespace eng
