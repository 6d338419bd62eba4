// A store file mirrored in memory: read once at open, so every read is a hash lookup. Changes wait in
// memory until Flush writes them in one transaction; when that fails they stay and go with the next.
// Rows under kRecordPrefix belong to a purchase's record (purchase.h): kept apart, never served as values.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/services.h"
#include "engine/store/store_file.h"
#include "engine/store/stored_value.h"
#include "engine/store/value_ranges.h"

namespace eng {

inline constexpr std::string_view kRecordPrefix = "\x1fpurchase:";

class CachedStore {
 public:
  // Values read are clamped into `ranges` when given (in memory only).
  CachedStore(const std::string& path, Log& log, std::string name, const ValueRanges* ranges,
              bool writable = true);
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
  // Writes what is pending; true when nothing is left pending.
  bool Flush();
  const StoreHealth& Health() const { return file_.Health(); }

  // --- for a purchase across both stores (purchase.h) ---------------------------------------------
  bool IsOpen() const { return file_.IsOpen(); }
  uint32_t Version() const { return file_.Version(); }
  const StoredChanges& Pending() const { return pending_; }
  // While held, flushes write nothing; Release(false) puts values and pending changes back as they were
  // at Hold().
  void Hold();
  void Release(bool keep);
  // Flushes what is pending together with `extra` rows (a record), in one transaction.
  bool FlushWith(const StoredChanges& extra);
  // The record rows of the file (under kRecordPrefix), as read at open or last written.
  const StoredValues& Record() const { return record_; }
  void SetRecord(StoredValues record) { record_ = std::move(record); }

 private:
  StoreFile file_;
  StoredValues values_;
  StoredChanges pending_;           // not yet written
  bool pending_erase_all_ = false;  // erase every row of the file before writing `pending_`
  StoredValues record_;
  bool held_ = false;
  StoredValues held_values_;
  StoredChanges held_pending_;
  bool held_erase_all_ = false;
};

}  // namespace eng
