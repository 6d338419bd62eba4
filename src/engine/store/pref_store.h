// The player's preferences: whole numbers and strings under string keys, in their own SQLite file.
// Sets are kept in memory (reads see them at once) and reach the disk at Save(), or when the store is
// destroyed on quitting. DeleteAll clears this file only, never the SaveStore.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/services.h"
#include "engine/store/cached_store.h"

namespace eng {

class PrefStore {
 public:
  // Never null; a broken or impossible file is handled as SaveStore::Open does.
  // Not `writable`: read only, for a copy of the game that could not lock its data folder.
  static std::unique_ptr<PrefStore> Open(const std::string& file_path, Log& log,
                                         const ValueRanges* ranges = nullptr, bool writable = true);

  // The defaults also answer for a key that holds the other type.
  int32_t GetInt(const std::string& key, int32_t fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  bool HasKey(const std::string& key) const;

  void SetInt(const std::string& key, int32_t value);
  void SetString(const std::string& key, std::string value);
  void DeleteAll();
  // Writes every change since the last Save in one transaction.
  void Save();
  // Whether changes reach the file; see store_health.h.
  const StoreHealth& Health() const { return store_.Health(); }
  // The store below, for a purchase across both stores (purchase.h).
  CachedStore& Cached() { return store_; }

 private:
  PrefStore(const std::string& file_path, Log& log, const ValueRanges* ranges, bool writable);

  CachedStore store_;
};

}  // namespace eng
