// One store's SQLite file: checked and opened (or set aside and created anew) once, read whole once,
// then written in transactions. Only a damaged file is set aside. Where the machine refuses (a read-only
// folder, a full disk, a companion file that cannot be opened) the file stays untouched: the store says
// why in the log and in its health, serves the run from memory with what it could read, and writes
// nothing for the run.
#pragma once

#include <string>

#include "engine/services.h"
#include "engine/store/sqlite_handles.h"
#include "engine/store/store_health.h"
#include "engine/store/stored_value.h"

namespace eng {

struct StoreFailure;  // what SQLite and the system said of a failed call

class StoreFile {
 public:
  // `name` starts its log lines, e.g. "Save store". Not `writable`: the file is only read (another copy
  // of the game may own the folder), and the store is read-only for the run.
  StoreFile(const std::string& path, Log& log, std::string name, bool writable = true);
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  bool IsOpen() const { return db_ != nullptr; }
  const StoreHealth& Health() const { return health_; }
  // The file's commits so far (its header's user version, wrapping); 0 without a file.
  uint32_t Version() const { return version_; }
  // Every readable row; rows of unknown kind are skipped (and logged).
  StoredValues ReadAll();
  // One transaction: every row erased first when `erase_all`, then `changes`. False when it failed
  // (logged once per run of failures; nothing of it was written).
  bool Write(bool erase_all, const StoredChanges& changes);

 private:
  SqliteDb OpenOrRecover();
  // Null when SQLite refused, with what it said in `failure`.
  SqliteDb OpenForWriting(StoreFailure& failure);
  // Moves the file and its companions aside (logged with `why` and what `then` happens); false when they
  // could not be moved.
  bool SetAside(const std::string& why, const char* then);
  void SetAsideForeignJournal();
  // Every readable row; rows of unknown kind are skipped (logged). `complete` turns false when the
  // read failed part way (or `db` is null).
  StoredValues ReadValues(sqlite3* db, bool* complete = nullptr);
  bool PrepareStatements();
  // Log lines start with the store's name and path; `what` follows them directly.
  void Report(const std::string& what);
  // No writes for this run, logged with `why`.
  void ReadOnly(SaveTrouble trouble, const std::string& why);

  Log& log_;
  std::string name_;
  std::string path_;  // absolute, so SQLite never reads it as a "file:" URI
  bool writable_ = true;
  StoreHealth health_;
  uint32_t version_ = 0;
  SqliteDb db_;  // null: memory only for this run
  SqliteStatement begin_, commit_, rollback_, upsert_, erase_, erase_all_;
  StoredValues carried_;  // read from a file that took no writes, for the fresh one that replaces it
};

}  // namespace eng
