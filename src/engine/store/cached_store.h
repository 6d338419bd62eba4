// A store file mirrored in memory: read once at open, so every read is a hash lookup. Changes wait in
// memory until Flush writes them in one transaction; when that fails they stay and go with the next.
#pragma once

#include <string>
#include <variant>

#include "engine/services.h"
#include "engine/store/store_file.h"
#include "engine/store/stored_value.h"
#include "engine/store/value_ranges.h"

namespace eng {

class CachedStore {
 public:
  // Values read are clamped into `ranges` when given (in memory only).
  CachedStore(const std::string& path, Log& log, std::string name, const ValueRanges* ranges);
  ~CachedStore();  // flushes

  // Null when the key is absent.
  const StoredValue* Find(const std::string& key) const;
  // The value under `key` when it holds a T, else `fallback`.
  template <typename T>
  T ValueOr(const std::string& key, T fallback) const {
    const StoredValue* value = Find(key);
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    return typed ? *typed : fallback;
  }
  void Put(const std::string& key, StoredValue value);
  void Erase(const std::string& key);
  void EraseAll();
  void Flush();
  const StoreHealth& Health() const { return file_.Health(); }

 private:
  StoreFile file_;
  StoredValues values_;
  StoredChanges pending_;           // not yet written
  bool pending_erase_all_ = false;  // erase every row of the file before writing `pending_`
};

}  // namespace eng
