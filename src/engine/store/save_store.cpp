/*
 * Typed saving and loading over a CachedStore, with a flush asked for after each change. The Save
 * overloads all end in the private Put, which stores the value and then flushes; DeleteKey does
 * the same with an erase. Loads ask the cached store alone, and the fallback's type decides which
 * type is looked for.
 */
#include "engine/store/save_store.h"

namespace eng {

SaveStore::SaveStore(const std::string& file_path, Log& log, const ValueRanges* ranges, bool writable)
    : store_(file_path, log, "Save store", ranges, writable) {}

std::unique_ptr<SaveStore> SaveStore::Open(const std::string& file_path, Log& log, const ValueRanges* ranges,
                                           bool writable) {
  return std::unique_ptr<SaveStore>(new SaveStore(file_path, log, ranges, writable));
}

// The flush result is not passed on; Health() is where a caller learns that writes fail.
void SaveStore::Put(const std::string& key, StoredValue value) {
  store_.Put(key, std::move(value));
  store_.Flush();
}

void SaveStore::Save(const std::string& key, int32_t value) {
  Put(key, value);
}
void SaveStore::Save(const std::string& key, float value) {
  Put(key, value);
}
void SaveStore::Save(const std::string& key, bool value) {
  Put(key, value);
}
void SaveStore::Save(const std::string& key, std::string value) {
  Put(key, std::move(value));
}
// A pointer converts to bool more readily than to std::string, so literals need this overload.
// Null is stored as an empty string.
void SaveStore::Save(const std::string& key, const char* value) {
  Put(key, std::string(value ? value : ""));
}

int32_t SaveStore::Load(const std::string& key, int32_t fallback) const {
  return store_.ValueOr(key, fallback);
}
float SaveStore::Load(const std::string& key, float fallback) const {
  return store_.ValueOr(key, fallback);
}
bool SaveStore::Load(const std::string& key, bool fallback) const {
  return store_.ValueOr(key, fallback);
}
std::string SaveStore::Load(const std::string& key, const std::string& fallback) const {
  return store_.ValueOr(key, fallback);
}
// Keeps a literal fallback from choosing the bool overload, as in Save.
std::string SaveStore::Load(const std::string& key, const char* fallback) const {
  return store_.ValueOr(key, std::string(fallback ? fallback : ""));
}

bool SaveStore::KeyExists(const std::string& key) const {
  return store_.Find(key) != nullptr;
}

void SaveStore::DeleteKey(const std::string& key) {
  store_.Erase(key);
  store_.Flush();
}

}  // namespace eng
