/*
 * Wraps SQLite's stepping so that completion comes back as SQLITE_OK and callers test for one
 * value. Run compiles, steps and frees a statement in one call; Step drives one the caller keeps.
 */
#include "engine/store/sqlite_run.h"

#include "engine/store/sqlite_handles.h"

namespace eng {
namespace {

// Another running program may hold the file; wait this long for it, then give up.
constexpr int kBusyTimeoutMs = 1000;

}  // namespace

// Only the first statement in `sql` runs: the tail pointer is null, so text after it is ignored.
int Run(sqlite3* db, const std::string& sql, const std::function<void(sqlite3_stmt*)>& on_row) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
  SqliteStatement statement(raw);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    if (on_row) on_row(raw);
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Resets after a failure too, or the next bind would be refused. Bindings survive the reset.
int Step(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  // The text is fetched before its length, because fetching may convert the value and change the
  // byte count.
  const unsigned char* text = sqlite3_column_text(row, column);
  return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(row, column)) : "";
}

void Harden(sqlite3* db) {
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

}  // namespace eng
