// When the machine refuses (full disk, failing drive, a file or folder that cannot be opened), the save
// is never taken for a damaged file: it stays as it is, the store says so in its health, and what was
// on disk is never lost or replaced by defaults.
#include <sqlite3.h>

#include <cerrno>

#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "store/store_test_support.h"
#include "support/fault_vfs.h"

namespace {

using eng::SaveStore;
using eng::SaveTrouble;
using eng::Saving;
using test::FsCall;
using test::FsFault;

struct MachineFault {
  const char* name;
  FsCall call;
  int rc;
  int sys_errno;
  SaveTrouble trouble;
  bool seen_by_the_run;  // false: it only happens when the store closes (a checkpoint), after the run
};

void PrintTo(const MachineFault& fault, std::ostream* out) {
  *out << fault.name;
}

const MachineFault kFaults[] = {
    {"DiskFull", FsCall::kWrite, SQLITE_FULL, ENOSPC, SaveTrouble::kDiskFull, true},
    {"WriteIoError", FsCall::kWrite, SQLITE_IOERR_WRITE, EIO, SaveTrouble::kDiskError, true},
    {"SyncIoError", FsCall::kSync, SQLITE_IOERR_FSYNC, EIO, SaveTrouble::kDiskError, false},
    {"TruncateIoError", FsCall::kTruncate, SQLITE_IOERR_TRUNCATE, EIO, SaveTrouble::kDiskError, false},
    {"SharedMemoryRefused", FsCall::kShmMap, SQLITE_IOERR_SHMMAP, EACCES, SaveTrouble::kNoAccess, true},
    {"OpenRefused", FsCall::kOpen, SQLITE_CANTOPEN, EACCES, SaveTrouble::kNoAccess, true},
    {"ReadOnlyDisk", FsCall::kOpen, SQLITE_CANTOPEN, EROFS, SaveTrouble::kNoAccess, true},
};

class MachineFaultTest : public store_test::StoreTest, public ::testing::WithParamInterface<MachineFault> {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    path_ = PathOf("save.db");
    auto store = SaveStore::Open(path_, log_);
    store->Save("coins", 40);
    store->Save("level", 5);
  }
  // One run of the game on the save: two writes, then the store closes.
  eng::StoreHealth PlayOneRun() {
    auto store = SaveStore::Open(path_, log_);
    if (store->Health().read_at_start) {
      EXPECT_EQ(store->Load("level", 0), 5);
    }
    store->Save("coins", 41);
    store->Save("food", 3);
    return store->Health();
  }
  bool NothingSetAside() const { return !std::filesystem::exists(path_ + ".corrupt-1"); }

  std::string path_;
};

// Every call of the run fails in turn, once or from then on: whatever happens, nothing is set aside, the
// save is never replaced by defaults, and a run that ended "ok" has both its writes on disk.
TEST_P(MachineFaultTest, FailingAtAnyCallLosesNothingAndSetsNothingAside) {
  const MachineFault& fault = GetParam();
  int calls = 0;
  {
    test::FaultVfs vfs;
    PlayOneRun();
    calls = vfs.Calls(fault.call);
  }
  ASSERT_EQ(SaveStore::Open(path_, log_)->Load("coins", 0), 41);
  auto reset = [&] {
    auto store = SaveStore::Open(path_, log_);
    store->Save("coins", 40);
    store->DeleteKey("food");
  };
  reset();
  int failures_seen = 0;
  for (bool from_then_on : {true, false}) {
    for (int nth = 1; nth <= calls; ++nth) {
      SCOPED_TRACE(testing::Message() << "call " << nth << (from_then_on ? " and later" : " alone"));
      eng::StoreHealth health;
      {
        test::FaultVfs vfs;
        vfs.Fail({fault.call, nth, from_then_on, fault.rc, fault.sys_errno});
        health = PlayOneRun();
      }
      auto store = SaveStore::Open(path_, log_);
      ASSERT_TRUE(NothingSetAside()) << testing::PrintToString(log_.lines);
      EXPECT_EQ(store->Load("level", 0), 5);
      int coins = store->Load("coins", 0);
      EXPECT_TRUE(coins == 40 || coins == 41) << coins;
      if (store->KeyExists("food")) {
        EXPECT_EQ(coins, 41);
      }
      if (health.saving == Saving::kOk) {
        EXPECT_EQ(coins, 41);
        EXPECT_EQ(store->Load("food", 0), 3);
      } else {
        ++failures_seen;
        EXPECT_EQ(health.trouble, fault.trouble);
      }
      if (!health.read_at_start) {
        EXPECT_EQ(coins, 40) << "a store not read at start wrote over the save";
      }
      store.reset();
      reset();
    }
  }
  if (fault.seen_by_the_run) {
    EXPECT_GT(failures_seen, 0) << "no failure ever reached the store";
  }
}

INSTANTIATE_TEST_SUITE_P(Store, MachineFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

class MachineFailureTest : public store_test::StoreTest {};

TEST_F(MachineFailureTest, AFullDiskKeepsTheSaveAsItIsAndLaterWritesTryAgain) {
  std::string path = PathOf("save.db");
  SaveStore::Open(path, log_)->Save("coins", 40);
  std::string bytes = store_test::ReadBytes(path);
  test::FaultVfs vfs;
  vfs.Fail({FsCall::kWrite, 1, true, SQLITE_FULL, ENOSPC});

  auto store = SaveStore::Open(path, log_);
  EXPECT_EQ(store->Load("coins", 0), 40);
  store->Save("coins", 41);
  EXPECT_EQ(store->Health().saving, Saving::kFailing);
  EXPECT_EQ(store->Health().trouble, SaveTrouble::kDiskFull);
  EXPECT_EQ(store->Load("coins", 0), 41);
  EXPECT_EQ(store_test::ReadBytes(path), bytes);

  vfs.Heal();
  store->Save("food", 2);
  EXPECT_EQ(store->Health().saving, Saving::kOk);
  store.reset();
  store = SaveStore::Open(path, log_);
  EXPECT_EQ(store->Load("coins", 0), 41);
  EXPECT_EQ(store->Load("food", 0), 2);
}

// A store that could not be read shows defaults for the run: writing them would replace the real save.
TEST_F(MachineFailureTest, AStoreNotReadAtStartIsNeverWrittenThatRun) {
  std::string path = PathOf("prefs.db");
  {
    auto prefs = eng::PrefStore::Open(path, log_);
    prefs->SetInt("Coins", 900);
    prefs->Save();
  }
  std::string bytes = store_test::ReadBytes(path);
  test::FaultVfs vfs;
  vfs.Fail({FsCall::kOpen, 1, true, SQLITE_CANTOPEN, EACCES});

  auto prefs = eng::PrefStore::Open(path, log_);
  EXPECT_FALSE(prefs->Health().read_at_start);
  EXPECT_EQ(prefs->Health().saving, Saving::kReadOnly);
  EXPECT_EQ(prefs->GetInt("Coins"), 0);
  vfs.Heal();
  prefs->SetInt("Coins", 5);
  prefs->Save();
  prefs.reset();
  EXPECT_EQ(store_test::ReadBytes(path), bytes);
  EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
  EXPECT_EQ(log_.CountLines({"could not be opened", "the file is kept, unread"}), 1)
      << testing::PrintToString(log_.lines);
}

}  // namespace
