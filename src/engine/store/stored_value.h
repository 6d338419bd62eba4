// What the stores hold under a key, and the change sets they write.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

namespace eng {

using StoredValue = std::variant<int32_t, float, bool, std::string>;

// The `kind` column of a row: the index of its alternative in StoredValue. Written to players' files:
// append new types, never reorder.
enum StoredKind : int64_t { kIntKind = 0, kFloatKind = 1, kBoolKind = 2, kStringKind = 3 };

using StoredValues = std::unordered_map<std::string, StoredValue>;
// Key -> new value, or nothing for a deleted key.
using StoredChanges = std::unordered_map<std::string, std::optional<StoredValue>>;

}  // namespace eng
