// One store's SQLite file: checked and opened (or set aside and created anew) once, read whole once,
// then written in transactions. Without a usable file it says why in the log and writes nothing, so
// the store still serves the run from memory.
#pragma once

#include <string>

#include "engine/services.h"
#include "engine/store/sqlite_handles.h"
#include "engine/store/stored_value.h"

namespace eng {

class StoreFile {
 public:
  // `name` starts its log lines, e.g. "Save store".
  StoreFile(const std::string& path, Log& log, std::string name);
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  bool IsOpen() const { return db_ != nullptr; }
  // Every readable row; rows of unknown kind are skipped (and logged).
  StoredValues ReadAll();
  // One transaction: every row erased first when `erase_all`, then `changes`. False when it failed
  // (logged once per run of failures; nothing of it was written).
  bool Write(bool erase_all, const StoredChanges& changes);

 private:
  SqliteDb OpenOrRecover();
  // Null when SQLite refused, with its code in `rc`.
  SqliteDb OpenForWriting(int& rc);
  // Moves the file and its companions aside (logged with `why` and what `then` happens); false when they
  // could not be moved.
  bool SetAside(const std::string& why, const char* then);
  StoredValues ReadValues(sqlite3* db);  // every readable row; rows of unknown kind are skipped (logged)
  StoredValues ReadOnlyValues();         // those of the file at the path, through a read-only connection
  bool PrepareStatements();
  // Log lines start with the store's name and path; `what` follows them directly.
  void Report(const std::string& what);
  void LogMemoryOnly(const std::string& why);

  Log& log_;
  std::string name_;
  std::string path_;            // absolute, so SQLite never reads it as a "file:" URI
  bool write_failing_ = false;  // the last Write failed
  SqliteDb db_;                 // null: memory only for this run
  SqliteStatement begin_, commit_, rollback_, upsert_, erase_, erase_all_;
  StoredValues carried_;  // read from a file that took no writes, for the fresh one that replaces it
};

}  // namespace eng
