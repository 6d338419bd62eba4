// Small helpers over SQLite's C interface, for the store files.
#pragma once

#include <sqlite3.h>

#include <functional>
#include <string>

namespace eng {

// Runs `sql` to its end, handing each result row to `on_row`. SQLITE_OK when it completed.
int Run(sqlite3* db, const std::string& sql, const std::function<void(sqlite3_stmt*)>& on_row = {});
// Steps a reused statement once and makes it ready for the next use.
int Step(sqlite3_stmt* statement);
std::string ColumnText(sqlite3_stmt* row, int column);
// The file comes from the player's disk: it may be anything, so it gets no power beyond plain tables.
// Also: extended result codes, and a wait for another program that holds the file.
void Harden(sqlite3* db);

}  // namespace eng
