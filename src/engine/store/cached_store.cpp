/*
 * Serves reads from a map filled at construction and notes each change twice: in that map, and in
 * a pending set where an empty value stands for a deletion. A flush hands the pending set to the
 * file and clears it only after the write succeeds. Hold copies both so that Release can bring
 * them back.
 */
#include "engine/store/cached_store.h"

#include <utility>

namespace eng {

CachedStore::CachedStore(const std::string& path, Log& log, std::string name, const ValueRanges* ranges,
                         bool writable)
    : file_(path, log, std::move(name), writable), values_(file_.ReadAll()) {
  for (auto it = values_.begin(); it != values_.end();) {
    if (it->first.starts_with(kRecordPrefix)) {
      // `it++` steps on before extract takes the node out, which would leave `it` unusable for the
      // loop.
      record_.insert(values_.extract(it++));
    } else {
      if (ranges) ranges->Clamp(it->first, it->second);
      ++it;
    }
  }
}

CachedStore::~CachedStore() {
  // Flush writes nothing while held, so the hold must end first; its changes are kept.
  Release(true);
  Flush();
}

const StoredValue* CachedStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void CachedStore::Put(const std::string& key, StoredValue value) {
  values_.insert_or_assign(key, value);
  pending_.insert_or_assign(key, std::move(value));
}

void CachedStore::Erase(const std::string& key) {
  values_.erase(key);
  pending_.insert_or_assign(key, std::nullopt);
}

void CachedStore::EraseAll() {
  // Earlier pending changes are dropped because the erase covers them; later ones are written
  // after it.
  values_.clear();
  pending_.clear();
  record_.clear();
  pending_erase_all_ = true;
}

bool CachedStore::Flush() {
  return held_ || FlushWith({});
}

bool CachedStore::FlushWith(const StoredChanges& extra) {
  if (!file_.IsOpen()) return false;
  if (pending_.empty() && !pending_erase_all_ && extra.empty()) return true;
  // Merged into a copy, so a failed write leaves pending_ without the extra rows. On a shared key
  // the extra row wins.
  StoredChanges changes = pending_;
  for (const auto& [key, value] : extra) changes.insert_or_assign(key, value);
  if (!file_.Write(pending_erase_all_, changes)) return false;
  pending_.clear();
  pending_erase_all_ = false;
  return true;
}

void CachedStore::Hold() {
  held_ = true;
  held_values_ = values_;
  held_pending_ = pending_;
  held_erase_all_ = pending_erase_all_;
}

void CachedStore::Release(bool keep) {
  if (!held_) return;
  held_ = false;
  if (keep) return;
  values_ = std::move(held_values_);
  pending_ = std::move(held_pending_);
  pending_erase_all_ = held_erase_all_;
}

}  // namespace eng
