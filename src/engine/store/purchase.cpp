#include "engine/store/purchase.h"

#include <cstdint>

namespace eng {
namespace {

const std::string kVersionKey = std::string(kRecordPrefix) + "version";
const std::string kPutPrefix = std::string(kRecordPrefix) + "put:";
const std::string kErasePrefix = std::string(kRecordPrefix) + "erase:";

// The record of the save store's pending changes, and the version they bring its file to.
StoredChanges RecordOf(const CachedStore& saves) {
  StoredChanges record;
  record.emplace(kVersionKey, static_cast<int32_t>(saves.Version() + 1));
  for (const auto& [key, value] : saves.Pending()) {
    if (value) {
      record.emplace(kPutPrefix + key, *value);
    } else {
      record.emplace(kErasePrefix + key, int32_t{0});
    }
  }
  return record;
}

void ClearRecord(CachedStore& prefs) {
  if (prefs.Record().empty()) return;
  StoredChanges erase;
  for (const auto& [key, value] : prefs.Record()) erase.emplace(key, std::nullopt);
  if (prefs.FlushWith(erase)) prefs.SetRecord({});
}

}  // namespace

bool CommitPurchase(PrefStore& prefs, SaveStore& saves, const std::function<void()>& change) {
  CachedStore& wallet = prefs.Cached();
  CachedStore& goods = saves.Cached();
  if (!wallet.IsOpen() || !goods.IsOpen()) return false;
  wallet.Hold();
  goods.Hold();
  change();
  StoredChanges record = RecordOf(goods);
  // An earlier record not yet cleared is replaced: its changes went with the save store's last flush.
  for (const auto& [key, value] : wallet.Record())
    if (!record.contains(key)) record.emplace(key, std::nullopt);
  bool committed = wallet.FlushWith(record);
  wallet.Release(committed);
  goods.Release(committed);
  if (!committed) return false;
  StoredValues written;
  for (const auto& [key, value] : record)
    if (value) written.emplace(key, *value);
  wallet.SetRecord(std::move(written));
  // Should this fail, the changes stay pending (retried with the next write) and the record stands.
  if (goods.Flush()) ClearRecord(wallet);
  return true;
}

void FinishPurchase(PrefStore& prefs, SaveStore& saves) {
  CachedStore& wallet = prefs.Cached();
  CachedStore& goods = saves.Cached();
  const StoredValues& record = wallet.Record();
  if (record.empty() || !goods.IsOpen()) return;
  auto version = record.find(kVersionKey);
  const int32_t* target = version == record.end() ? nullptr : std::get_if<int32_t>(&version->second);
  if (target && goods.Version() < static_cast<uint32_t>(*target)) {
    for (const auto& [key, value] : record) {
      if (key.starts_with(kPutPrefix)) goods.Put(key.substr(kPutPrefix.size()), value);
      if (key.starts_with(kErasePrefix)) goods.Erase(key.substr(kErasePrefix.size()));
    }
    if (!goods.Flush()) return;
  }
  ClearRecord(wallet);
}

}  // namespace eng
