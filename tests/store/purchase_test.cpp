// A purchase across both stores: one commit no kill can split, and none that half-fails.
#include <sqlite3.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>

#include "engine/store/purchase.h"
#include "store/store_test_support.h"
#include "support/fault_vfs.h"

namespace {

using eng::PrefStore;
using eng::SaveStore;

// The kinds of purchase the game makes, by the keys they write: the price leaves a balance in the
// preference store, the goods go to the save store (none for a paid continue).
struct Kind {
  const char* name;
  const char* balance;
  int32_t price;
  std::vector<std::pair<std::string, int32_t>> goods;  // key, value after the purchase
  bool goods_in_prefs = false;                         // a ride: its keys sit beside the stars
};

void PrintTo(const Kind& kind, std::ostream* out) {
  *out << kind.name;
}

const Kind kKinds[] = {
    {"Food", "Coins", 15, {{"Food3", 3}}},
    {"FoodForDiamonds", "Diamonds", 2, {{"Food20", 1}}},
    {"Soap", "Coins", 40, {{"Soap2", 1}, {"CurrectSoap", 2}}},
    {"Furniture", "Diamonds", 5, {{"Room0ClassSofaAsset2", 1}, {"Room0ClassSofa", 2}}},
    {"Continue", "Coins", 20, {}},
    {"Ride",
     "Stars",
     12,
     {{"PlaygroundIsBuyed0", 1}, {"Playground0", 1}, {"PlaygroundIsUnlocked1", 1}},
     true},
};

constexpr int32_t kStartBalance = 100;

class PurchaseTest : public store_test::StoreTest, public ::testing::WithParamInterface<Kind> {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    auto prefs = Prefs();
    for (const char* balance : {"Coins", "Diamonds", "Stars"}) prefs->SetInt(balance, kStartBalance);
    prefs->Save();
    auto saves = Saves();
    saves->Save("Food3", 2);
    saves->Save("CurrectSoap", 0);
  }
  // In memory where the system has such a folder: a restart after a kill syncs, which a disk makes slow.
  std::filesystem::path Parent() const override {
    std::error_code error;
    return std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : StoreTest::Parent();
  }
  std::unique_ptr<PrefStore> Prefs() { return PrefStore::Open(PathOf("prefs.db"), log_); }
  std::unique_ptr<SaveStore> Saves() { return SaveStore::Open(PathOf("save.db"), log_); }

  // A run of the game: open both stores as the app does, make the purchase, and quit.
  void Run(const std::function<void()>& at_purchase_start = {}) {
    auto prefs = Prefs();
    auto saves = Saves();
    eng::FinishPurchase(*prefs, *saves);
    if (at_purchase_start) at_purchase_start();
    const Kind& kind = GetParam();
    eng::CommitPurchase(*prefs, *saves, [&] { Write(*prefs, *saves, kind); });
  }

  // What the game writes inside the purchase's commit.
  template <class Prefs, class Saves>
  static void Write(Prefs& prefs, Saves& saves, const Kind& kind) {
    prefs.SetInt(kind.balance, prefs.GetInt(kind.balance) - kind.price);
    if (kind.goods_in_prefs)
      for (const auto& [key, value] : kind.goods) prefs.SetInt(key, value);
    prefs.Save();
    if (!kind.goods_in_prefs)
      for (const auto& [key, value] : kind.goods) saves.Save(key, value);
  }

  template <class Prefs, class Saves>
  static int32_t Stored(Prefs& prefs, Saves& saves, const Kind& kind, const std::string& key) {
    return kind.goods_in_prefs ? prefs.GetInt(key) : saves.Load(key, -1);
  }

  // Whether the purchase is in the stores, wholly; fails the test when only part of it is.
  bool Bought() {
    auto prefs = Prefs();
    auto saves = Saves();
    eng::FinishPurchase(*prefs, *saves);
    const Kind& kind = GetParam();
    bool paid = prefs->GetInt(kind.balance) == kStartBalance - kind.price;
    EXPECT_TRUE(paid || prefs->GetInt(kind.balance) == kStartBalance);
    for (const auto& [key, value] : kind.goods) {
      EXPECT_EQ(Stored(*prefs, *saves, kind, key) == value, paid) << key;
    }
    return paid;
  }
};

// Killed at every file-system call of the purchase in turn, from its first to the record's clearing:
// after a restart the price is paid exactly when the goods are there.
TEST_P(PurchaseTest, AKillAtAnyCallLeavesItWholeOrUndone) {
  int calls = 0;
  {
    test::FaultVfs vfs;
    int start = 0;
    Run([&] { start = vfs.Calls(); });
    calls = vfs.Calls() - start;
  }
  ASSERT_TRUE(Bought());
  ASSERT_GT(calls, 3);
  int paid = 0;
  for (int k = 1; k <= calls; ++k) {
    SCOPED_TRACE("killed at call " + std::to_string(k) + " of " + std::to_string(calls));
    TearDown();
    SetUp();
    pid_t child = fork();
    if (child == 0) {
      test::FaultVfs vfs;
      Run([&] {
        int kill_at = vfs.Calls() + k;
        vfs.before_call = [kill_at](test::FsCall, int call) {
          if (call == kill_at) raise(SIGKILL);
        };
      });
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ran past its last call";
    paid += Bought();
  }
  EXPECT_GT(paid, 0);
  EXPECT_LT(paid, calls);
}

// A disk that refuses every write: nothing is spent, nothing stored, in memory or on disk.
TEST_P(PurchaseTest, ACommitThatFailsSpendsNothing) {
  const Kind& kind = GetParam();
  test::FaultVfs vfs;
  auto prefs = Prefs();
  auto saves = Saves();
  vfs.Fail({test::FsCall::kWrite, 1, true, SQLITE_FULL, ENOSPC});
  bool bought = eng::CommitPurchase(*prefs, *saves, [&] { Write(*prefs, *saves, kind); });
  EXPECT_FALSE(bought);
  EXPECT_EQ(prefs->GetInt(kind.balance), kStartBalance);
  for (const auto& [key, value] : kind.goods) EXPECT_NE(Stored(*prefs, *saves, kind, key), value) << key;
  vfs.Heal();
  prefs->Save();
  prefs.reset();
  saves.reset();
  EXPECT_FALSE(Bought());
}

INSTANTIATE_TEST_SUITE_P(Store, PurchaseTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
