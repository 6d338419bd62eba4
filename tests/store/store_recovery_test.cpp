// Store files that cannot be used: set aside untouched, logged, and replaced by a fresh store.
#include <sqlite3.h>

#include <random>

#include "engine/store/keys.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "store/store_test_support.h"

namespace {

using eng::PrefStore;
using eng::SaveStore;
using store_test::ReadBytes;
using store_test::WriteBytes;

// The standard fixes mt19937's output, so the same count and seed give the same bytes, and a test
// can call this again for its expected content.
std::string RandomBytes(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// Runs SQL on a database of its own, leaving its -wal unmerged when `keep_wal`.
void MakeDatabase(const std::string& path, const std::string& sql, bool keep_wal = false) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // Closing the last connection normally merges the WAL into the main file and deletes it. This
  // setting leaves it on disk.
  if (keep_wal) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
  if (keep_wal) {
    // Without content in the journal, the tests that ask for one would check nothing about
    // journals.
    ASSERT_GT(std::filesystem::file_size(path + "-wal"), 0u);
  }
}

// Making the table with raw SQL lets a test add rows of any kind and value. The columns must match
// the store's own, or the file is set aside instead of read.
constexpr const char* kOurTable =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)"
    " WITHOUT ROWID;";

struct BrokenFile {
  const char* name;
  // Leaves the spoiled file at `path`, with any journal beside it, before the store under test
  // opens it.
  std::function<void(const std::string& path)> make;
};

void PrintTo(const BrokenFile& file, std::ostream* out) {
  *out << file.name;
}

const BrokenFile kBrokenFiles[] = {
    {"RandomBytes", [](const std::string& path) { WriteBytes(path, RandomBytes(8192, 1)); }},
    {"SqliteHeaderThenRandomBytes",
     [](const std::string& path) {
       // The length 16 counts the header's closing NUL, which a plain C string would drop. With
       // 4080 random bytes that makes 4096, one page of SQLite's default size.
       WriteBytes(path, std::string("SQLite format 3\0", 16) + RandomBytes(4080, 2));
     }},
    {"TruncatedStore",
     [](const std::string& path) {
       {
         store_test::RecordingLog log;
         auto store = SaveStore::Open(path, log);
         for (int i = 0; i < 400; ++i) store->Save(eng::StoreKey("k", i), std::string(100, 'x'));
       }
       // The store is closed by now, so its rows are in the main file. They hold 40,000 bytes of
       // values over many pages, and the cut removes pages that the remaining ones still refer to.
       std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
     }},
    {"SameTableNameOtherColumns",
     [](const std::string& path) {
       // There is no `kind` column, so the table's name alone must not make this file pass for a
       // store. The row 'k0' would show up in the test if it did.
       MakeDatabase(
           path,
           "CREATE TABLE entries(key TEXT PRIMARY KEY, value TEXT); INSERT INTO entries VALUES('k0', 'a');");
     }},
    {"OtherDatabaseWithUnmergedWal",
     [](const std::string& path) {
       // The table and its row are only in the -wal, so the copy set aside is complete only if the
       // journal moves with the main file.
       MakeDatabase(path, "PRAGMA journal_mode=WAL; CREATE TABLE scores(k0); INSERT INTO scores VALUES(1);",
                    true);
     }},
};

class BrokenFileTest : public store_test::StoreTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenFileTest, IsMovedAsideWithItsBytesAndAFreshStoreTakesItsPlace) {
  std::string path = PathOf("save.db");
  GetParam().make(path);
  // Both files are read before the store opens, because opening moves them away.
  std::string main_bytes = ReadBytes(path);
  std::string wal_bytes = ReadBytes(path + "-wal");
  log_.lines.clear();

  auto store = SaveStore::Open(path, log_);
  EXPECT_EQ(
      log_.CountLines({"Save store " + path, "moved to " + path + ".corrupt-1", "starting from defaults"}), 1)
      << testing::PrintToString(log_.lines);
  EXPECT_EQ(ReadBytes(path + ".corrupt-1"), main_bytes);
  EXPECT_EQ(ReadBytes(path + ".corrupt-1-wal"), wal_bytes);
  EXPECT_FALSE(store->KeyExists("k0"));

  // The replacement must be an ordinary store: it takes a write, and the next opening finds that
  // value and logs nothing, so the file is not set aside again.
  store->Save("after", 1);
  store.reset();
  log_.lines.clear();
  EXPECT_EQ(SaveStore::Open(path, log_)->Load("after", 0), 1);
  EXPECT_TRUE(log_.lines.empty()) << testing::PrintToString(log_.lines);
}

INSTANTIATE_TEST_SUITE_P(Store, BrokenFileTest, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

class RecoveryTest : public store_test::StoreTest {};

TEST_F(RecoveryTest, TakesTheFirstFreeNumberAndOverwritesNoEarlierCopy) {
  std::string path = PathOf("prefs.db");
  WriteBytes(path + ".corrupt-1", "first");
  // Copy 2 has only a journal, yet its number counts as taken: using it would put the new journal
  // over this one. So the store goes on to 3.
  WriteBytes(path + ".corrupt-2-wal", "second");
  WriteBytes(path, RandomBytes(3000, 3));
  WriteBytes(path + "-wal", RandomBytes(3000, 4));

  auto prefs = PrefStore::Open(path, log_);
  // The comma closes the number, so a name such as .corrupt-30 would not match.
  EXPECT_EQ(log_.CountLines({"Preference store " + path, "moved to " + path + ".corrupt-3,"}), 1)
      << testing::PrintToString(log_.lines);
  EXPECT_EQ(ReadBytes(path + ".corrupt-1"), "first");
  EXPECT_EQ(ReadBytes(path + ".corrupt-2-wal"), "second");
  EXPECT_EQ(ReadBytes(path + ".corrupt-3"), RandomBytes(3000, 3));
  EXPECT_EQ(ReadBytes(path + ".corrupt-3-wal"), RandomBytes(3000, 4));
  prefs->SetInt("music", 7);
  prefs->Save();
  EXPECT_EQ(PrefStore::Open(path, log_)->GetInt("music"), 7);
}

TEST_F(RecoveryTest, AnEmptyFileIsANewStore) {
  std::string path = PathOf("save.db");
  // SQLite takes a file of no bytes for a database not yet written, so there is nothing to set
  // aside or log.
  WriteBytes(path, "");
  SaveStore::Open(path, log_)->Save("coins", 1);
  EXPECT_EQ(SaveStore::Open(path, log_)->Load("coins", 0), 1);
  EXPECT_TRUE(log_.lines.empty()) << testing::PrintToString(log_.lines);
}

TEST_F(RecoveryTest, AFileThatReadsButTakesNoWritesIsReplacedAndItsValuesKept) {
  std::string path = PathOf("save.db");
  SaveStore::Open(path, log_)->Save("coins", 40);
  // A write version above 2 in the header: SQLite reads the file and refuses every write to it.
  std::string bytes = ReadBytes(path);
  // Only the write version changes. The read version in the next byte stays as it was, which is
  // why the values can still be read.
  bytes[18] = 3;
  WriteBytes(path, bytes);
  log_.lines.clear();

  auto store = SaveStore::Open(path, log_);
  EXPECT_EQ(log_.CountLines({"took no writes", "moved to " + path + ".corrupt-1"}), 1)
      << testing::PrintToString(log_.lines);
  EXPECT_EQ(ReadBytes(path + ".corrupt-1"), bytes);
  // Unlike a broken file, this one gives up its values, so the new file starts with them and not
  // with defaults.
  EXPECT_EQ(store->Load("coins", 0), 40);
  store->Save("coins", 41);
  store.reset();
  EXPECT_EQ(SaveStore::Open(path, log_)->Load("coins", 0), 41);
}

TEST_F(RecoveryTest, RowsOfUnknownKindAreSkippedAndTheRestIsKept) {
  std::string path = PathOf("save.db");
  // One good row and six bad ones: an unknown kind 9, then values that do not fit their kind.
  // 4294967296 is 2^32, which cut to 32 bits would pass for 0, and a bool may be only 0 or 1.
  MakeDatabase(path,
               std::string(kOurTable) +
                   "INSERT INTO entries VALUES('good', 0, 5), ('future', 9, 1), ('text_as_int', 0, 'x'),"
                   "('too_big', 0, 4294967296), ('bool_two', 2, 2), ('float_real', 1, 0.5),"
                   "('blob_string', 3, x'00');");
  auto store = SaveStore::Open(path, log_);
  EXPECT_EQ(store->Load("good", 0), 5);
  for (const char* key : {"future", "text_as_int", "too_big", "bool_two", "float_real", "blob_string"}) {
    EXPECT_FALSE(store->KeyExists(key)) << key;
  }
  // The six rows share one log line, and the file itself stays in place: bad rows do not make it a
  // broken store.
  EXPECT_EQ(log_.CountLines({"skipped 6"}), 1) << testing::PrintToString(log_.lines);
  EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
}

// Both stores, where nothing can be written: they serve the run from memory and say so.
TEST_F(RecoveryTest, WhereNoFileCanBeMadeTheStoresLiveInMemory) {
  WriteBytes(PathOf("a_file"), "not a folder");
  std::filesystem::create_directory(PathOf("a_folder"));
  // Three ways to have no file: a path below a regular file, a path that is itself a folder, and
  // no path at all.
  for (const std::string& path : {PathOf("a_file/save.db"), PathOf("a_folder"), std::string()}) {
    log_.lines.clear();
    auto store = SaveStore::Open(path, log_);
    store->Save("coins", 9);
    EXPECT_EQ(store->Load("coins", 0), 9);
    auto prefs = PrefStore::Open(path, log_);
    prefs->SetInt("music", 3);
    prefs->Save();
    EXPECT_EQ(prefs->GetInt("music"), 3);
    // One line from each of the two stores.
    EXPECT_EQ(log_.CountLines({"keeping values in memory for this run"}), 2)
        << testing::PrintToString(log_.lines);
  }
  // What stood in the way is left alone: the file keeps its text and the folder gains nothing.
  EXPECT_EQ(ReadBytes(PathOf("a_file")), "not a folder");
  EXPECT_TRUE(std::filesystem::is_directory(PathOf("a_folder")));
  EXPECT_TRUE(std::filesystem::is_empty(PathOf("a_folder")));
}

TEST_F(RecoveryTest, AWriteThatFailedGoesWithTheNextOne) {
  std::string path = PathOf("save.db");
  auto store = SaveStore::Open(path, log_);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without changing anything, and holds it until
  // the ROLLBACK below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  store->Save("first", 1);  // the other connection holds the write lock: fails after the busy wait
  // The run goes on with the new value although the file does not have it yet.
  EXPECT_EQ(store->Load("first", 0), 1);
  EXPECT_EQ(log_.CountLines({"could not write", "changes kept in memory"}), 1)
      << testing::PrintToString(log_.lines);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Nothing saves "first" again, so this write must carry it along. The reopening below proves
  // that both reached the file.
  store->Save("second", 2);
  EXPECT_EQ(log_.CountLines({"writing again"}), 1) << testing::PrintToString(log_.lines);
  store.reset();
  store = SaveStore::Open(path, log_);
  EXPECT_EQ(store->Load("first", 0), 1);
  EXPECT_EQ(store->Load("second", 0), 2);
}

}  // namespace

namespace {

// A journal left beside a store by another file (another game's run, a copy from elsewhere) is set aside
// and the store's own values stay; the store's own journal, after a kill, is replayed.
class JournalTest : public store_test::StoreTest {};

TEST_F(JournalTest, AJournalOfAnotherFileIsSetAsideAndOurOwnIsReplayed) {
  std::string path = PathOf("save.db");
  {
    auto store = SaveStore::Open(path, log_);
    store->Save("coins", 40);
  }
  std::string main_bytes = ReadBytes(path);
  // Another store of the same layout (another game's save), whose last commits stay in its journal.
  std::string other = PathOf("other.db");
  {
    auto store = SaveStore::Open(other, log_);
    store->Save("coins", 1);
  }
  MakeDatabase(other, "UPDATE entries SET value = 0; PRAGMA user_version = 99;", true);
  // SQLite finds a journal by its name alone, so under this name it would be taken for save.db's
  // own.
  std::filesystem::copy_file(other + "-wal", path + "-wal");
  log_.lines.clear();

  auto store = SaveStore::Open(path, log_);
  EXPECT_EQ(store->Load("coins", 0), 40);
  // Only the journal moves, under a "foreign" name. The main file is sound and stays, so there
  // must be no .corrupt-1.
  EXPECT_EQ(log_.CountLines({"journal of another file", path + ".foreign-1-wal"}), 1)
      << testing::PrintToString(log_.lines);
  EXPECT_EQ(ReadBytes(path + ".foreign-1-wal"), ReadBytes(other + "-wal"));
  EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
  store.reset();
  // The first 60 bytes stop just before the header's user version, so a change there or after it
  // does not count as a replaced file.
  EXPECT_EQ(ReadBytes(path).substr(0, 60), main_bytes.substr(0, 60)) << "the file was set aside or replaced";

  // Our own journal, left by a kill right after a write, is ours: replayed.
  ASSERT_TRUE(store_test::RunInChildAndKill([&](const std::function<void()>& ready) {
    auto child = SaveStore::Open(path, log_);
    child->Save("coins", 41);
    ready();
  }));
  // The kill skipped the merge that closing does, so the write of 41 must still be in the journal.
  // Otherwise the next opening would have nothing to replay.
  ASSERT_GT(std::filesystem::file_size(path + "-wal"), 0u);
  log_.lines.clear();
  EXPECT_EQ(SaveStore::Open(path, log_)->Load("coins", 0), 41);
  EXPECT_EQ(log_.CountLines({"journal of another file"}), 0) << testing::PrintToString(log_.lines);
}

}  // namespace

namespace {

// A store written by a newer game: our table is known by its columns. What the newer game added that our
// writes pass is kept and written around; what they cannot pass makes the store read-only for the run
// (read, kept as it is). A table of another layout is still a broken file.
struct SchemaAddition {
  const char* name;
  const char* sql;  // run after our table and one row ('k0' = 1) are made
  // Whether the store may still write to the file with this addition in place; when false, it must
  // turn read-only.
  bool writable;
};

void PrintTo(const SchemaAddition& addition, std::ostream* out) {
  *out << addition.name;
}

// An insert that does not name a new column passes if the column may be null or has a default, and
// SQLite keeps other tables and indexes by itself. A trigger would make each insert write to a
// table the store does not know. The check takes keys shorter than 3 characters: 'k0' passes, but
// "coins" has 5.
const SchemaAddition kAdditions[] = {
    {"NullableColumn", "ALTER TABLE entries ADD COLUMN note TEXT;", true},
    {"ColumnWithDefault", "ALTER TABLE entries ADD COLUMN flags INTEGER NOT NULL DEFAULT 0;", true},
    {"OtherTableIndexAndView",
     "CREATE TABLE extra(x); INSERT INTO extra VALUES(7); CREATE INDEX extra_x ON extra(x);"
     "CREATE VIEW extra_view AS SELECT x FROM extra;",
     true},
    {"IndexOnOurTable", "CREATE INDEX entries_kind ON entries(kind);", true},
    {"TriggerOnOurTable",
     "CREATE TABLE log(k); CREATE TRIGGER keep AFTER INSERT ON entries BEGIN "
     "INSERT INTO log VALUES(new.key); END;",
     false},
    {"CheckOurWritesFail",
     "CREATE TABLE entries2(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL,"
     " CHECK (length(key) < 3)) WITHOUT ROWID; INSERT INTO entries2 SELECT * FROM entries;"
     "DROP TABLE entries; ALTER TABLE entries2 RENAME TO entries;",
     false},
};

class SchemaAdditionTest : public store_test::StoreTest,
                           public ::testing::WithParamInterface<SchemaAddition> {};

TEST_P(SchemaAdditionTest, IsReadAndKeptAndWrittenOnlyWhereOurWritesPass) {
  const SchemaAddition& addition = GetParam();
  std::string path = PathOf("save.db");
  MakeDatabase(path, std::string(kOurTable) + "INSERT INTO entries VALUES('k0', 0, 1);" + addition.sql);
  // Reads the SQL of every table, index, view and trigger over a read-only connection of its own,
  // so it sees the file as it is and cannot change it.
  auto schema = [&] {
    std::string text;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // group_concat gives a single row, which is NULL when there is nothing to join; hence the test
    // on values[0].
    sqlite3_exec(
        db, "SELECT group_concat(sql, ';') FROM sqlite_schema",
        [](void* out, int, char** values, char**) {
          *static_cast<std::string*>(out) = values[0] ? values[0] : "";
          return 0;
        },
        &text, nullptr);
    sqlite3_close(db);
    return text;
  };
  std::string before = schema();
  {
    auto store = SaveStore::Open(path, log_);
    EXPECT_EQ(store->Load("k0", 0), 1);
    store->Save("coins", 5);
    EXPECT_EQ(store->Health().saving == eng::Saving::kOk, addition.writable)
        << testing::PrintToString(log_.lines);
    if (!addition.writable) {
      // Read-only and not failing: the disk is fine, and the reason given is the newer game's
      // file.
      EXPECT_EQ(store->Health().saving, eng::Saving::kReadOnly);
      EXPECT_EQ(store->Health().trouble, eng::SaveTrouble::kNewerGame);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1")) << testing::PrintToString(log_.lines);
  EXPECT_EQ(schema(), before);
  // A new store reads the file: 5 if the write was allowed, or the default 0 because "coins" never
  // left memory.
  EXPECT_EQ(SaveStore::Open(path, log_)->Load("coins", 0), addition.writable ? 5 : 0);
}

INSTANTIATE_TEST_SUITE_P(Store, SchemaAdditionTest, ::testing::ValuesIn(kAdditions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
