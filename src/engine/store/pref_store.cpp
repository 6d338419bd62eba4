/*
 * Thin typed front over a CachedStore: sets and DeleteAll change what it holds without asking for
 * a flush, and Save is the one call here that does.
 */
#include "engine/store/pref_store.h"

namespace eng {

PrefStore::PrefStore(const std::string& file_path, Log& log, const ValueRanges* ranges, bool writable)
    : store_(file_path, log, "Preference store", ranges, writable) {}

std::unique_ptr<PrefStore> PrefStore::Open(const std::string& file_path, Log& log, const ValueRanges* ranges,
                                           bool writable) {
  // std::make_unique cannot reach the private constructor, hence the plain new.
  return std::unique_ptr<PrefStore>(new PrefStore(file_path, log, ranges, writable));
}

int32_t PrefStore::GetInt(const std::string& key, int32_t fallback) const {
  return store_.ValueOr(key, fallback);
}

std::string PrefStore::GetString(const std::string& key, const std::string& fallback) const {
  return store_.ValueOr(key, fallback);
}

// True for a key of either type, so GetInt may still answer with its fallback for a key reported
// here.
bool PrefStore::HasKey(const std::string& key) const {
  return store_.Find(key) != nullptr;
}

void PrefStore::SetInt(const std::string& key, int32_t value) {
  store_.Put(key, value);
}
void PrefStore::SetString(const std::string& key, std::string value) {
  store_.Put(key, std::move(value));
}
void PrefStore::DeleteAll() {
  store_.EraseAll();
}
void PrefStore::Save() {
  store_.Flush();
}

}  // namespace eng
