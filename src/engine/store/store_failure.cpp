/*
 * Captures a failed SQLite call and sorts it for the log, for blame and for the store's health.
 * Sorting uses the primary code, the low byte of the extended one: SQLITE_IOERR_WRITE, 778, gives
 * 10, SQLITE_IOERR.
 */
#include "engine/store/store_failure.h"

#include <cerrno>
#include <cstring>

namespace eng {

// Call this before anything else uses the connection, as a later call replaces its error. With a
// connection, `rc` is ignored.
StoreFailure FailureOf(sqlite3* db, int rc) {
  return {db ? sqlite3_extended_errcode(db) : rc, db ? sqlite3_system_errno(db) : 0};
}

std::string Describe(const StoreFailure& failure) {
  std::string text = sqlite3_errstr(failure.rc);
  if (failure.sys_errno != 0) text += std::string(", ") + std::strerror(failure.sys_errno);
  return text;
}

bool DamagedFile(const StoreFailure& failure) {
  switch (failure.rc & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_PROTOCOL:
    case SQLITE_INTERRUPT:
      return false;
    default:
      return true;
  }
}

SaveTrouble TroubleOf(const StoreFailure& failure) {
  int primary = failure.rc & 0xff;
  int error = failure.sys_errno;
  // The errno is tested beside the code because a full disk can also surface as SQLITE_IOERR with
  // ENOSPC.
  if (primary == SQLITE_FULL || error == ENOSPC || error == EDQUOT) return SaveTrouble::kDiskFull;
  if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN ||
      primary == SQLITE_AUTH || error == EROFS || error == EACCES || error == EPERM)
    return SaveTrouble::kNoAccess;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return SaveTrouble::kInUse;
  if (primary == SQLITE_CONSTRAINT) return SaveTrouble::kNewerGame;
  return SaveTrouble::kDiskError;
}

// SQLITE_IOERR matches none of the code tests, so the errno alone decides: EACCES gives kNoAccess,
// an unlisted one kDiskError.
SaveTrouble TroubleOf(const std::error_code& error) {
  return TroubleOf(StoreFailure{SQLITE_IOERR, error.value()});
}

}  // namespace eng
