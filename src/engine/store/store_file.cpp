#include "engine/store/store_file.h"

#include <filesystem>
#include <functional>
#include <limits>

#include "engine/compat.h"
#include "engine/store/file_check.h"
#include "engine/store/move_aside.h"
#include "engine/store/sqlite_run.h"
#include "engine/store/store_failure.h"

namespace eng {

namespace {

constexpr const char* kTable =
    "entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";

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
    return StoredValue(eng::BitCast<float>(static_cast<uint32_t>(number)));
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
    return sqlite3_bind_int64(statement, kValueParam, eng::BitCast<uint32_t>(*number));
  }
  if (const auto* flag = std::get_if<bool>(&value)) return sqlite3_bind_int64(statement, kValueParam, *flag);
  return sqlite3_bind_int64(statement, kValueParam, std::get<int32_t>(value));
}

// Some files read well and still refuse every write (a header that forbids them, a read-only folder, a
// newer game's constraint): one is tried, and undone. Only that refusal counts: a write lock held by another
// program is waited out by the writes.
int TrialWrite(sqlite3* db) {
  int rc = Run(db, "BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) {
    rc = Run(db, "INSERT OR REPLACE INTO entries(key, kind, value) VALUES('', 0, 0)");
    Run(db, "ROLLBACK");
  }
  return (rc & 0xff) == SQLITE_READONLY || (rc & 0xff) == SQLITE_CONSTRAINT ? rc : SQLITE_OK;
}

// A file without an identity gets a random one, at once in the file itself (checkpointed), so that its
// header and its journals agree from then on.
int GiveIdentity(sqlite3* db) {
  int32_t id = 0;
  int rc = Run(db, "PRAGMA application_id",
               [&](sqlite3_stmt* row) { id = static_cast<int32_t>(sqlite3_column_int64(row, 0)); });
  if (rc != SQLITE_OK || id != 0) return rc;
  while (id == 0) sqlite3_randomness(sizeof id, &id);
  rc = Run(db, "PRAGMA application_id = " + std::to_string(id));
  if (rc == SQLITE_OK) Run(db, "PRAGMA wal_checkpoint(TRUNCATE)");
  return rc;
}

int BindKey(sqlite3_stmt* statement, const std::string& key) {
  return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

StoreFile::StoreFile(const std::string& path, Log& log, std::string name, bool writable)
    : log_(log), name_(std::move(name)), writable_(writable) {
  std::error_code error;
  if (!path.empty()) path_ = std::filesystem::absolute(path, error).string();
  db_ = OpenOrRecover();
  if (db_ && !PrepareStatements()) {
    StoreFailure failure = FailureOf(db_.get(), SQLITE_ERROR);
    db_.reset();
    ReadOnly(TroubleOf(failure), "could not be used (" + Describe(failure) + ")");
  }
  if (db_) {
    Run(db_.get(), "PRAGMA user_version",
        [&](sqlite3_stmt* row) { version_ = static_cast<uint32_t>(sqlite3_column_int64(row, 0)); });
  }
  if (db_ && !carried_.empty() && Write(false, StoredChanges(carried_.begin(), carried_.end())))
    carried_.clear();
}

SqliteDb StoreFile::OpenOrRecover() {
  if (path_.empty()) {
    ReadOnly(SaveTrouble::kNoAccess, "has no usable path");
    return nullptr;
  }
  std::error_code error;
  auto status = std::filesystem::status(path_, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    ReadOnly(SaveTrouble::kNoAccess, "is not a regular file");
    return nullptr;
  }
  bool kept = std::filesystem::exists(status);
  if (kept && writable_ && HasJournal(path_)) SetAsideForeignJournal();
  SqliteDb reader;  // of the kept file, read-only
  if (kept) {
    FileCheck check = CheckFile(path_);
    reader = std::move(check.reader);
    if (check.verdict == FileCheck::kUnreadable) {
      // Without a journal the main file holds every value, and SQLite can read it without the
      // companion files the machine refused.
      SqliteDb frozen = HasJournal(path_) ? nullptr : OpenFrozen(path_);
      carried_ = ReadValues(frozen.get(), &health_.read_at_start);
      ReadOnly(TroubleOf(check.failure), "could not be opened (" + check.reason + "); the file is kept" +
                                             (health_.read_at_start ? " and was read" : ", unread"));
      return nullptr;
    }
    if (check.verdict == FileCheck::kNewer) {
      carried_ = ReadValues(reader.get(), &health_.read_at_start);
      ReadOnly(SaveTrouble::kNewerGame,
               "is from a newer game (it " + check.reason + "); kept as it is, read only");
      return nullptr;
    }
    if (check.verdict == FileCheck::kBroken && !writable_) {
      health_.read_at_start = false;
      ReadOnly(SaveTrouble::kNoAccess, "was unreadable (" + check.reason + "); kept as it is, unread");
      return nullptr;
    }
    if (check.verdict == FileCheck::kBroken) {
      if (!SetAside("was unreadable (" + check.reason + ")", "starting from defaults")) return nullptr;
      kept = false;
    }
  }
  if (!writable_) {
    if (kept) carried_ = ReadValues(reader.get(), &health_.read_at_start);
    ReadOnly(SaveTrouble::kNoAccess, "is read only, nothing is written");
    return nullptr;
  }
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
  if (error) {
    ReadOnly(TroubleOf(error), "could not be created (" + error.message() + ")");
    return nullptr;
  }
  StoreFailure failure;
  SqliteDb db = OpenForWriting(failure);
  if (db || !kept) {
    if (!db) ReadOnly(TroubleOf(failure), "could not be opened (" + Describe(failure) + ")");
    return db;
  }
  // A file whose header forbids writes would lose every change of every run: its values are read, it is
  // set aside, and they go into a fresh file. Any other refusal is the machine's: the file stays.
  carried_ = ReadValues(reader.get(), &health_.read_at_start);
  reader.reset();
  if (!HeaderForbidsWrites(path_)) {
    ReadOnly(TroubleOf(failure), "takes no writes (" + Describe(failure) + "); the file is kept as it is");
    return nullptr;
  }
  if (!SetAside("took no writes (" + Describe(failure) + ")", "its values kept in a fresh file"))
    return nullptr;
  db = OpenForWriting(failure);
  if (!db) ReadOnly(TroubleOf(failure), "could not be opened (" + Describe(failure) + ")");
  return db;
}

// SQLite never checks that a journal belongs to its file: one left by another file would be replayed into
// ours. Every commit of ours rewrites page 1, so our journal shows the file's own identity.
void StoreFile::SetAsideForeignJournal() {
  std::optional<int32_t> header = HeaderIdentity(path_);
  std::optional<int32_t> journal = header ? JournalIdentity(path_) : std::nullopt;
  if (!journal || *journal == *header) return;
  std::error_code error;
  std::filesystem::path aside = MoveJournalAside(path_, error);
  if (error) {
    Report(": a journal of another file is beside it and could not be moved aside (" + error.message() + ")");
    return;
  }
  Report(": set aside a journal of another file, as " + aside.string() + "-wal; the file is kept");
}

bool StoreFile::SetAside(const std::string& why, const char* then) {
  std::error_code error;
  std::filesystem::path aside = MoveAside(path_, error);
  if (error) {
    ReadOnly(TroubleOf(error), why + " and could not be moved aside (" + error.message() + ")");
    return false;
  }
  Report(" " + why + "; moved to " + aside.string() + ", " + then);
  return true;
}

SqliteDb StoreFile::OpenForWriting(StoreFailure& failure) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteDb db(raw);
  if (rc == SQLITE_OK) {
    Harden(raw);
    std::string journal_mode;
    rc = Run(raw, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* row) { journal_mode = ColumnText(row, 0); });
    if (rc == SQLITE_OK && journal_mode != "wal") Report(" runs without WAL here");
  }
  if (rc == SQLITE_OK) rc = Run(raw, "PRAGMA synchronous=NORMAL");
  if (rc == SQLITE_OK) rc = Run(raw, std::string("CREATE TABLE IF NOT EXISTS ") + kTable);
  if (rc == SQLITE_OK) rc = TrialWrite(raw);
  if (rc == SQLITE_OK) rc = GiveIdentity(raw);
  if (rc == SQLITE_OK) return db;
  failure = FailureOf(raw, rc);
  return nullptr;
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

void StoreFile::ReadOnly(SaveTrouble trouble, const std::string& why) {
  health_.saving = Saving::kReadOnly;
  health_.trouble = trouble;
  Report(" " + why + "; keeping values in memory for this run");
}

StoredValues StoreFile::ReadAll() {
  StoredValues values;
  if (db_) {
    values = ReadValues(db_.get(), &health_.read_at_start);
    // The game would take the missing values for a new game's and write those over the real ones.
    if (!health_.read_at_start) {
      db_.reset();
      ReadOnly(SaveTrouble::kDiskError, "could not be read whole; the file is kept");
    }
  }
  // Values of a file that took no writes which could not go into a fresh one: served for this run.
  values.merge(carried_);
  carried_.clear();
  return values;
}

StoredValues StoreFile::ReadValues(sqlite3* db, bool* complete) {
  StoredValues values;
  if (!db) {
    if (complete) *complete = false;
    return values;
  }
  int skipped = 0;
  int rc = Run(db, "SELECT key, kind, value FROM entries", [&](sqlite3_stmt* row) {
    std::optional<StoredValue> value = DecodeValue(row);
    if (value) {
      values.insert_or_assign(ColumnText(row, 0), std::move(*value));
    } else {
      ++skipped;
    }
  });
  if (rc != SQLITE_OK) {
    Report(std::string(": could not read every value (") + sqlite3_errstr(rc) + ")");
    if (complete) *complete = false;
  }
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
  // Counts the commits, in the header: every commit rewrites the file's first page.
  if (rc == SQLITE_OK)
    rc = Run(db_.get(), "PRAGMA user_version = " + std::to_string(static_cast<int32_t>(version_ + 1)));
  if (rc == SQLITE_OK) rc = Step(commit_.get());
  if (rc != SQLITE_OK) {
    StoreFailure failure = FailureOf(db_.get(), rc);
    if (!sqlite3_get_autocommit(db_.get())) Step(rollback_.get());
    // A newer game's rule our writes break: no write of ours will pass it this run.
    if ((failure.rc & 0xff) == SQLITE_CONSTRAINT) {
      for (SqliteStatement* statement : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &erase_all_})
        statement->reset();
      db_.reset();
      ReadOnly(SaveTrouble::kNewerGame,
               "refused a write (" + Describe(failure) + "); kept as it is, read only");
      return false;
    }
    if (health_.saving != Saving::kFailing) {
      Report(": could not write (" + Describe(failure) + "); changes kept in memory");
    }
    health_.saving = Saving::kFailing;
    health_.trouble = TroubleOf(failure);
    return false;
  }
  ++version_;
  if (health_.saving == Saving::kFailing) Report(": writing again");
  health_.saving = Saving::kOk;
  health_.trouble = SaveTrouble::kNone;
  return true;
}

}  // namespace eng
