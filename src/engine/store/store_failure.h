// What a failed SQLite call says, and whose fault it was: the file's bytes, or the machine's.
#pragma once

#include <sqlite3.h>

#include <string>
#include <system_error>

#include "engine/store/store_health.h"

namespace eng {

// A failed SQLite call: its extended result code and the system's errno at that moment.
struct StoreFailure {
  int rc = SQLITE_OK;
  int sys_errno = 0;
};

StoreFailure FailureOf(sqlite3* db, int rc);
std::string Describe(const StoreFailure& failure);
// The machine's failures (the disk, the folder, a permission, a companion file, another program, memory)
// leave the file as it is. Every other failure comes from the bytes (damaged, not a database, a format
// SQLite does not support) and blames the file.
bool DamagedFile(const StoreFailure& failure);
SaveTrouble TroubleOf(const StoreFailure& failure);
SaveTrouble TroubleOf(const std::error_code& error);

}  // namespace eng
