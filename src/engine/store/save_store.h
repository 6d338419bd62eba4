// The game's saved state: typed values under string keys, in their own SQLite file.
// Every Save and DeleteKey is on disk when it returns (it survives the process being killed); the game
// never flushes this store. Reads are served from memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/services.h"
#include "engine/store/cached_store.h"

namespace eng {

class SaveStore {
 public:
  // Never null: a file that is broken is set aside and started anew, one that cannot be made at all
  // leaves a store that lives in memory for the run. Either is logged. Values read are clamped into
  // `ranges` when given.
  // Not `writable`: read only, for a copy of the game that could not lock its data folder.
  static std::unique_ptr<SaveStore> Open(const std::string& file_path, Log& log,
                                         const ValueRanges* ranges = nullptr, bool writable = true);

  // Each replaces whatever the key held before, of any type.
  void Save(const std::string& key, int32_t value);
  void Save(const std::string& key, float value);
  void Save(const std::string& key, bool value);
  void Save(const std::string& key, std::string value);
  void Save(const std::string& key, const char* value);  // a string, never the bool overload

  // `fallback` when the key is absent or holds another type.
  int32_t Load(const std::string& key, int32_t fallback) const;
  float Load(const std::string& key, float fallback) const;
  bool Load(const std::string& key, bool fallback) const;
  std::string Load(const std::string& key, const std::string& fallback) const;
  std::string Load(const std::string& key, const char* fallback) const;

  bool KeyExists(const std::string& key) const;
  void DeleteKey(const std::string& key);
  // Whether changes reach the file; see store_health.h.
  const StoreHealth& Health() const { return store_.Health(); }
  // The store below, for a purchase across both stores (purchase.h).
  CachedStore& Cached() { return store_; }

 private:
  SaveStore(const std::string& file_path, Log& log, const ValueRanges* ranges, bool writable);
  void Put(const std::string& key, StoredValue value);

  CachedStore store_;
};

}  // namespace eng
