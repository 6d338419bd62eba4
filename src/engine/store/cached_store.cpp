#include "engine/store/cached_store.h"

#include <utility>

namespace eng {

CachedStore::CachedStore(const std::string& path, Log& log, std::string name, const ValueRanges* ranges)
    : file_(path, log, std::move(name)), values_(file_.ReadAll()) {
  if (!ranges) return;
  for (auto& [key, value] : values_) ranges->Clamp(key, value);
}

CachedStore::~CachedStore() {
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
  values_.clear();
  pending_.clear();
  pending_erase_all_ = true;
}

void CachedStore::Flush() {
  if (!file_.IsOpen() || (pending_.empty() && !pending_erase_all_)) return;
  if (file_.Write(pending_erase_all_, pending_)) {
    pending_.clear();
    pending_erase_all_ = false;
  }
}

}  // namespace eng
