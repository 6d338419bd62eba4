/*
 * Inspects a SQLite store file without writing rows to it. Some answers come from raw header bytes
 * or the journal's size, others from read-only connections. CheckFile goes from opening, through
 * SQLite's own check, to the table layout, and stops at the first verdict that settles the matter.
 * An open connection comes back only with kUsable and kNewer.
 */
#include "engine/store/file_check.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/store/sqlite_run.h"

namespace eng {

bool HeaderForbidsWrites(const std::string& path) {
  constexpr size_t kWriteVersionOffset = 18;
  std::ifstream in(path, std::ios::binary);
  // Just long enough to end at the write version. SQLite knows 1 (rollback journal) and 2 (WAL)
  // and treats a file with a higher number as read-only. A missing or shorter file fails the read
  // and gives false.
  char header[kWriteVersionOffset + 1] = {};
  in.read(header, sizeof header);
  return in && static_cast<unsigned char>(header[kWriteVersionOffset]) > 2;
}

bool HasJournal(const std::string& path) {
  std::error_code error;
  auto size = std::filesystem::file_size(path + "-wal", error);
  // An absent journal makes file_size report an error, which counts the same as an empty one.
  return !error && size > 0;
}

SqliteDb OpenFrozen(const std::string& path) {
  std::string uri = "file:";
  for (unsigned char c : path) {
    // Other bytes are escaped, since a `?`, `#` or `%` in the path would be read as URI syntax. A
    // space, 0x20, becomes %20: high four bits first, then the low four.
    bool plain = std::isalnum(c) || std::strchr("/-_.~", c);
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      constexpr const char* kHex = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  // Tells SQLite that the file cannot change, so it skips locking and change detection.
  uri += "?immutable=1";
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  // SQLite can hand back a handle even when opening fails, and it still has to be closed, so it
  // gets its owner before rc is looked at.
  SqliteDb db(raw);
  if (rc != SQLITE_OK) return nullptr;
  Harden(raw);
  return db;
}

std::optional<int32_t> HeaderIdentity(const std::string& path) {
  constexpr size_t kHeaderBytes = 100, kIdentityOffset = 68;
  std::ifstream in(path, std::ios::binary);
  unsigned char header[kHeaderBytes] = {};
  in.read(reinterpret_cast<char*>(header), kHeaderBytes);
  // Sixteen bytes take in the string's closing zero, which is part of SQLite's file signature. A
  // file under 100 bytes has already failed the read.
  if (!in || std::memcmp(header, "SQLite format 3", 16) != 0) return std::nullopt;
  const unsigned char* id = header + kIdentityOffset;
  // Stored big-endian: bytes 0, 0, 1, 2 give 258. Widening to uint32_t first keeps a top byte of
  // 128 or more from overflowing a signed shift.
  return static_cast<int32_t>(uint32_t{id[0]} << 24 | uint32_t{id[1]} << 16 | uint32_t{id[2]} << 8 | id[3]);
}

// Asks SQLite instead of reading the header bytes, so a value still waiting in the write-ahead log
// is seen too.
std::optional<int32_t> JournalIdentity(const std::string& path) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  SqliteDb db(raw);
  if (rc != SQLITE_OK) return std::nullopt;
  Harden(raw);
  // Closing the last connection normally copies the log into the database and deletes it; this
  // turns that off.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::optional<int32_t> id;
  rc = Run(raw, "PRAGMA application_id",
           [&](sqlite3_stmt* row) { id = static_cast<int32_t>(sqlite3_column_int64(row, 0)); });
  return rc == SQLITE_OK ? id : std::nullopt;
}

namespace {

// Turns a failed call into a verdict: kBroken when the failure means damage to the file,
// kUnreadable for other failures. No connection is passed on.
FileCheck FromFailure(sqlite3* db, int rc) {
  StoreFailure failure = FailureOf(db, rc);
  return {DamagedFile(failure) ? FileCheck::kBroken : FileCheck::kUnreadable, Describe(failure), failure,
          nullptr};
}

}  // namespace

FileCheck CheckFile(const std::string& path) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  SqliteDb db(raw);
  if (rc != SQLITE_OK) return FromFailure(raw, rc);
  Harden(raw);
  std::string check_result;
  // Stops at the first problem. Damage can arrive as a result row while rc is still SQLITE_OK, so
  // both the code and the text are tested.
  rc = Run(raw, "PRAGMA quick_check(1)", [&](sqlite3_stmt* row) { check_result = ColumnText(row, 0); });
  if (rc != SQLITE_OK) return FromFailure(raw, rc);
  if (check_result != "ok") return {FileCheck::kBroken, "failed its check: " + check_result, {}, nullptr};
  // Our table, known by its columns, or nothing yet (a file created just before a crash). A newer game
  // may add to it and beside it: what it adds is kept untouched, unless our writes cannot pass it.
  bool has_ours = false, has_others = false, trigger_on_ours = false;
  rc = Run(raw, "SELECT type, name, tbl_name FROM sqlite_schema", [&](sqlite3_stmt* row) {
    std::string type = ColumnText(row, 0), name = ColumnText(row, 1), table = ColumnText(row, 2);
    has_ours |= type == "table" && name == "entries";
    has_others |= type == "table" && name != "entries";
    trigger_on_ours |= type == "trigger" && table == "entries";
  });
  if (rc != SQLITE_OK) return FromFailure(raw, rc);
  if (!has_ours && has_others) return {FileCheck::kBroken, "holds tables of another layout", {}, nullptr};
  // No tables at all: an empty file is usable as it is.
  if (!has_ours) return {FileCheck::kUsable, "", {}, std::move(db)};
  int ours = 0;  // of our three columns, those found as we write them
  bool extra_takes_no_writes = false;
  // Row fields are 1 name, 2 type, 3 not-null, 4 default and 5 the place in the primary key, 0
  // when outside it.
  rc = Run(raw, "PRAGMA table_xinfo(entries)", [&](sqlite3_stmt* row) {
    std::string name = ColumnText(row, 1), type = ColumnText(row, 2);
    bool not_null = sqlite3_column_int(row, 3) != 0, has_default = sqlite3_column_type(row, 4) != SQLITE_NULL;
    bool key = sqlite3_column_int(row, 5) != 0;
    // `value` may be declared with any type, while `key` must be TEXT and in the primary key. A
    // `key` of another type is not counted, so `ours` ends at 2 and the file is kBroken.
    if ((name == "key" && type == "TEXT" && key) || (name == "kind" && type == "INTEGER") ||
        name == "value") {
      ++ours;
    } else if (not_null && !has_default) {
      extra_takes_no_writes = true;
    }
  });
  if (rc != SQLITE_OK) return FromFailure(raw, rc);
  if (ours != 3) return {FileCheck::kBroken, "holds tables of another layout", {}, nullptr};
  // Reached only with all three columns in place, so the values can still be read through the
  // returned connection. With both obstacles present, the trigger is the one reported.
  if (trigger_on_ours || extra_takes_no_writes) {
    return {FileCheck::kNewer,
            trigger_on_ours ? "has a trigger on its values" : "has a column our writes lack",
            {},
            std::move(db)};
  }
  return {FileCheck::kUsable, "", {}, std::move(db)};
}

}  // namespace eng
