/*
 * Checks the preference store from the outside: a Set is seen by the next Get at once, while Save
 * or the destructor carries it to the file. Two tests write in a child process and read back in
 * this one, so what they find can only come from the file. The last test keeps a save store beside
 * the preferences to show that clearing one leaves the other whole.
 */
#include "engine/store/pref_store.h"

#include "engine/store/keys.h"
#include "engine/store/save_store.h"
#include "store/store_test_support.h"

namespace {

using eng::PrefStore;
using eng::SaveStore;
using store_test::RecordingLog;

class PrefStoreTest : public store_test::StoreTest {
 protected:
  std::unique_ptr<PrefStore> Open() { return PrefStore::Open(PathOf("prefs.db"), log_); }
};

TEST_F(PrefStoreTest, ReadsSeeTheLatestSetBeforeAnySave) {
  auto prefs = Open();
  EXPECT_EQ(prefs->GetInt("music"), 0);
  EXPECT_EQ(prefs->GetString("language"), "");
  EXPECT_EQ(prefs->GetInt("music", 80), 80);
  prefs->SetInt("music", 30);
  prefs->SetInt("music", 40);
  prefs->SetString("language", "fr");
  EXPECT_EQ(prefs->GetInt("music"), 40);
  EXPECT_EQ(prefs->GetString("language"), "fr");
  EXPECT_TRUE(prefs->HasKey("music"));
  // A key holding another type gives the caller's default, as an absent key does: "music" is an
  // int and "language" a string.
  EXPECT_EQ(prefs->GetString("music", "none"), "none");
  EXPECT_EQ(prefs->GetInt("language", -1), -1);
}

TEST_F(PrefStoreTest, SavedAndQuitWithChangesReachTheNextRun) {
  std::string path = PathOf("prefs.db");
  ASSERT_TRUE(store_test::RunInChild([&] {
    RecordingLog log;
    auto prefs = PrefStore::Open(path, log);
    prefs->SetInt("music", 40);
    prefs->Save();
    prefs->SetString("language", "de");  // not saved: quitting (the destructor) flushes it
  }));
  auto prefs = Open();
  EXPECT_EQ(prefs->GetInt("music"), 40);
  EXPECT_EQ(prefs->GetString("language"), "de");
}

TEST_F(PrefStoreTest, WhatSaveWroteSurvivesTheProcessBeingKilled) {
  std::string path = PathOf("prefs.db");
  // The child is killed after ready(), so its destructor never flushes: Save alone must have made
  // the ten values last.
  ASSERT_TRUE(store_test::RunInChildAndKill([&](const std::function<void()>& ready) {
    RecordingLog log;
    auto prefs = PrefStore::Open(path, log);
    for (int32_t i = 0; i < 10; ++i) prefs->SetInt(eng::StoreKey("slider", i), i);
    prefs->Save();
    ready();
  }));
  auto prefs = Open();
  EXPECT_EQ(prefs->GetInt("slider9", -1), 9);
  EXPECT_EQ(prefs->GetInt("slider0", -1), 0);
}

TEST_F(PrefStoreTest, DeleteAllClearsThePreferencesAndLeavesTheSavedGameWhole) {
  {
    auto save = SaveStore::Open(PathOf("save.db"), log_);
    save->Save("coins", 300);
    save->Save("pet", "Biscuit");
    auto prefs = Open();
    prefs->SetInt("music", 40);
    prefs->SetString("language", "fr");
    prefs->Save();
  }
  {
    auto prefs = Open();
    // Nothing the earlier run saved may come back, in this run or after the reopening below.
    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("music"));
    prefs->SetInt("sound", 1);  // set after DeleteAll: kept
    prefs->Save();
  }
  auto prefs = Open();
  EXPECT_FALSE(prefs->HasKey("music"));
  EXPECT_FALSE(prefs->HasKey("language"));
  EXPECT_EQ(prefs->GetInt("sound"), 1);
  auto save = SaveStore::Open(PathOf("save.db"), log_);
  EXPECT_EQ(save->Load("coins", 0), 300);
  EXPECT_EQ(save->Load("pet", ""), "Biscuit");
  EXPECT_TRUE(log_.lines.empty());
}

}  // namespace
