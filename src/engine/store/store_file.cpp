#include "engine/store/store_file.h"

#include <bit>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/store/move_aside.h"

namespace eng {
namespace {

constexpr const char* kTable =
    "entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";
// Another running copy of the game may hold the file; wait this long for it, then give up.
constexpr int kBusyTimeoutMs = 1000;

// Runs `sql` to its end, handing each result row to `on_row`. SQLITE_OK when it completed.
int Run(sqlite3* db, const std::string& sql, const std::function<void(sqlite3_stmt*)>& on_row = {}) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
  SqliteStatement statement(raw);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    if (on_row) on_row(raw);
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Steps a reused statement once and makes it ready for the next use.
int Step(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const unsigned char* text = sqlite3_column_text(row, column);
  return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(row, column)) : "";
}

// The file comes from the player's disk: it may be anything, so it gets no power beyond plain tables.
void Harden(sqlite3* db) {
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

struct FileCheck {
  enum Verdict { kUsable, kBroken, kUnavailable } verdict;
  std::string reason;
};

// Only a file that is held by someone else, or a lack of memory, is not the file's fault.
FileCheck FromError(int rc) {
  bool unavailable = rc == SQLITE_BUSY || rc == SQLITE_LOCKED || rc == SQLITE_NOMEM;
  return {unavailable ? FileCheck::kUnavailable : FileCheck::kBroken, sqlite3_errstr(rc)};
}

// Looks at an existing file through a read-only connection, so that the file is not changed before it
// passed (SQLite may add empty -wal/-shm beside it): a broken one is set aside with its bytes as they were.
FileCheck CheckFile(const std::string& path) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  SqliteDb db(raw);
  if (rc != SQLITE_OK) return FromError(rc);
  Harden(raw);
  std::string check_result;
  rc = Run(raw, "PRAGMA quick_check(1)", [&](sqlite3_stmt* row) { check_result = ColumnText(row, 0); });
  if (rc != SQLITE_OK) return FromError(rc);
  if (check_result != "ok") return {FileCheck::kBroken, "failed its check: " + check_result};
  // Only our table, or nothing yet (a file created just before a crash).
  bool foreign = false;
  rc = Run(raw, "SELECT sql FROM sqlite_schema", [&](sqlite3_stmt* row) {
    foreign |= ColumnText(row, 0) != std::string("CREATE TABLE ") + kTable;
  });
  if (rc != SQLITE_OK) return FromError(rc);
  if (foreign) return {FileCheck::kBroken, "holds tables of another layout"};
  return {FileCheck::kUsable, ""};
}

std::optional<StoredValue> DecodeValue(sqlite3_stmt* row) {
  if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
  int64_t kind = sqlite3_column_int64(row, 1);
  int type = sqlite3_column_type(row, 2);
  if (kind == kStringKind && type == SQLITE_TEXT) return StoredValue(ColumnText(row, 2));
  if (type != SQLITE_INTEGER) return std::nullopt;
  int64_t number = sqlite3_column_int64(row, 2);
  bool fits_int32 =
      number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
  bool fits_uint32 = number >= 0 && number <= std::numeric_limits<uint32_t>::max();
  if (kind == kIntKind && fits_int32) return StoredValue(static_cast<int32_t>(number));
  // Floats are kept as their bit pattern: exact, and SQLite would turn a NaN into NULL.
  if (kind == kFloatKind && fits_uint32)
    return StoredValue(std::bit_cast<float>(static_cast<uint32_t>(number)));
  if (kind == kBoolKind && (number == 0 || number == 1)) return StoredValue(number == 1);
  return std::nullopt;
}

int BindValue(sqlite3_stmt* statement, const StoredValue& value) {
  constexpr int kKindParam = 2, kValueParam = 3;
  int rc = sqlite3_bind_int64(statement, kKindParam, static_cast<int64_t>(value.index()));
  if (rc != SQLITE_OK) return rc;
  if (const auto* text = std::get_if<std::string>(&value)) {
    return sqlite3_bind_text64(statement, kValueParam, text->data(), text->size(), SQLITE_STATIC,
                               SQLITE_UTF8);
  }
  if (const auto* number = std::get_if<float>(&value)) {
    return sqlite3_bind_int64(statement, kValueParam, std::bit_cast<uint32_t>(*number));
  }
  if (const auto* flag = std::get_if<bool>(&value)) return sqlite3_bind_int64(statement, kValueParam, *flag);
  return sqlite3_bind_int64(statement, kValueParam, std::get<int32_t>(value));
}

// Some files read well and still refuse every write (a header that forbids them): one is tried, and undone.
// Only that refusal counts: a write lock held by another copy of the game is waited out by the writes.
bool RefusesWrites(sqlite3* db) {
  int rc = Run(db, "BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) {
    rc = Run(db, "INSERT OR REPLACE INTO entries(key, kind, value) VALUES('', 0, 0)");
    Run(db, "ROLLBACK");
  }
  return rc == SQLITE_READONLY;
}

int BindKey(sqlite3_stmt* statement, const std::string& key) {
  return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

StoreFile::StoreFile(const std::string& path, Log& log, std::string name)
    : log_(log), name_(std::move(name)) {
  std::error_code error;
  if (!path.empty()) path_ = std::filesystem::absolute(path, error).string();
  db_ = OpenOrRecover();
  if (db_ && !PrepareStatements()) {
    LogMemoryOnly(std::string("could not be used (") + sqlite3_errmsg(db_.get()) + ")");
    db_.reset();
  }
  if (db_ && !carried_.empty() && Write(false, StoredChanges(carried_.begin(), carried_.end())))
    carried_.clear();
}

SqliteDb StoreFile::OpenOrRecover() {
  if (path_.empty()) {
    LogMemoryOnly("has no usable path");
    return nullptr;
  }
  std::error_code error;
  auto status = std::filesystem::status(path_, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    LogMemoryOnly("is not a regular file");
    return nullptr;
  }
  bool kept = std::filesystem::exists(status);
  if (kept) {
    FileCheck check = CheckFile(path_);
    if (check.verdict == FileCheck::kUnavailable) {
      LogMemoryOnly("could not be read (" + check.reason + ")");
      return nullptr;
    }
    if (check.verdict == FileCheck::kBroken) {
      if (!SetAside("was unreadable (" + check.reason + ")", "starting from defaults")) return nullptr;
      kept = false;
    }
  }
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
  if (error) {
    LogMemoryOnly("could not be created (" + error.message() + ")");
    return nullptr;
  }
  int rc = SQLITE_OK;
  SqliteDb db = OpenForWriting(rc);
  // A file that reads well but takes no writes (its header may forbid them) would lose every change of
  // every run: its values are read, it is set aside, and they go into a fresh file.
  if (!db && kept && FromError(rc).verdict == FileCheck::kBroken) {
    carried_ = ReadOnlyValues();
    if (!SetAside(std::string("took no writes (") + sqlite3_errstr(rc) + ")",
                  "its values kept in a fresh file"))
      return nullptr;
    db = OpenForWriting(rc);
  }
  if (!db) LogMemoryOnly("could not be opened (" + std::string(sqlite3_errstr(rc)) + ")");
  return db;
}

bool StoreFile::SetAside(const std::string& why, const char* then) {
  std::error_code error;
  std::filesystem::path aside = MoveAside(path_, error);
  if (error) {
    LogMemoryOnly(why + " and could not be moved aside (" + error.message() + ")");
    return false;
  }
  Report(" " + why + "; moved to " + aside.string() + ", " + then);
  return true;
}

SqliteDb StoreFile::OpenForWriting(int& rc) {
  sqlite3* raw = nullptr;
  rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteDb db(raw);
  if (rc == SQLITE_OK) {
    Harden(raw);
    std::string journal_mode;
    rc = Run(raw, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* row) { journal_mode = ColumnText(row, 0); });
    if (rc == SQLITE_OK && journal_mode != "wal") Report(" runs without WAL here");
  }
  if (rc == SQLITE_OK) rc = Run(raw, "PRAGMA synchronous=NORMAL");
  if (rc == SQLITE_OK) rc = Run(raw, std::string("CREATE TABLE IF NOT EXISTS ") + kTable);
  if (rc == SQLITE_OK && RefusesWrites(raw)) rc = SQLITE_READONLY;
  return rc == SQLITE_OK ? std::move(db) : nullptr;
}

bool StoreFile::PrepareStatements() {
  auto prepare = [this](SqliteStatement& statement, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return rc == SQLITE_OK;
  };
  return prepare(begin_, "BEGIN IMMEDIATE") && prepare(commit_, "COMMIT") && prepare(rollback_, "ROLLBACK") &&
         prepare(upsert_, "INSERT OR REPLACE INTO entries(key, kind, value) VALUES(?1, ?2, ?3)") &&
         prepare(erase_, "DELETE FROM entries WHERE key = ?1") && prepare(erase_all_, "DELETE FROM entries");
}

void StoreFile::Report(const std::string& what) {
  log_.Line(name_ + " " + path_ + what);
}

void StoreFile::LogMemoryOnly(const std::string& why) {
  Report(" " + why + "; keeping values in memory for this run");
}

StoredValues StoreFile::ReadAll() {
  StoredValues values = db_ ? ReadValues(db_.get()) : StoredValues{};
  // Values of a file that took no writes which could not go into a fresh one: served for this run.
  values.merge(carried_);
  carried_.clear();
  return values;
}

StoredValues StoreFile::ReadOnlyValues() {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  SqliteDb db(raw);
  if (rc != SQLITE_OK) return {};
  Harden(raw);
  return ReadValues(raw);
}

StoredValues StoreFile::ReadValues(sqlite3* db) {
  StoredValues values;
  int skipped = 0;
  int rc = Run(db, "SELECT key, kind, value FROM entries", [&](sqlite3_stmt* row) {
    std::optional<StoredValue> value = DecodeValue(row);
    if (value) {
      values.insert_or_assign(ColumnText(row, 0), std::move(*value));
    } else {
      ++skipped;
    }
  });
  if (rc != SQLITE_OK) Report(std::string(": could not read every value (") + sqlite3_errstr(rc) + ")");
  if (skipped > 0) Report(": skipped " + std::to_string(skipped) + " values of unknown kind");
  return values;
}

bool StoreFile::Write(bool erase_all, const StoredChanges& changes) {
  if (!db_) return false;
  int rc = Step(begin_.get());
  if (rc == SQLITE_OK && erase_all) rc = Step(erase_all_.get());
  for (auto it = changes.begin(); rc == SQLITE_OK && it != changes.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_stmt* statement = value ? upsert_.get() : erase_.get();
    rc = BindKey(statement, key);
    if (rc == SQLITE_OK && value) rc = BindValue(statement, *value);
    if (rc == SQLITE_OK) rc = Step(statement);
  }
  if (rc == SQLITE_OK) rc = Step(commit_.get());
  if (rc != SQLITE_OK) {
    if (!sqlite3_get_autocommit(db_.get())) Step(rollback_.get());
    if (!write_failing_) {
      Report(std::string(": could not write (") + sqlite3_errstr(rc) + "); changes kept in memory");
    }
    write_failing_ = true;
    return false;
  }
  if (write_failing_) Report(": writing again");
  write_failing_ = false;
  return true;
}

}  // namespace eng
