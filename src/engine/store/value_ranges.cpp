/*
 * Matches stored keys against small patterns and pulls numbers back into the range of the first
 * entry that fits. Clamp goes through Find, and Find through KeyMatches, so the order of the
 * entries decides which range a key gets.
 */
#include "engine/store/value_ranges.h"

#include <algorithm>
#include <cmath>

namespace eng {

bool KeyMatches(std::string_view pattern, std::string_view key) {
  if (pattern.empty()) return key.empty();
  char head = pattern.front();
  std::string_view rest = pattern.substr(1);
  if (head == '*') {
    for (size_t skip = 0; skip <= key.size(); ++skip)
      if (KeyMatches(rest, key.substr(skip))) return true;
    return false;
  }
  if (head == '#') {
    // Each length of the digit run is tried: for "#b" and "-12b", "-1" leaves "2b", which fails,
    // then "-12" leaves "b". A lone '-' fails.
    size_t i = !key.empty() && key.front() == '-' ? 1 : 0;
    while (i < key.size() && key[i] >= '0' && key[i] <= '9') {
      ++i;
      if (KeyMatches(rest, key.substr(i))) return true;
    }
    return false;
  }
  return !key.empty() && key.front() == head && KeyMatches(rest, key.substr(1));
}

const ValueRange* ValueRanges::Find(std::string_view key) const {
  for (const ValueRange& entry : entries_)
    if (KeyMatches(entry.pattern, key)) return &entry;
  return nullptr;
}

void ValueRanges::Clamp(std::string_view key, StoredValue& value) const {
  const ValueRange* range = Find(key);
  if (!range || static_cast<int64_t>(value.index()) != range->kind) return;
  // Integer bounds round inward, so 0.5 to 3.7 clamps to 1 to 3.
  if (auto* number = std::get_if<int32_t>(&value)) {
    *number =
        static_cast<int32_t>(std::clamp<double>(*number, std::ceil(range->min), std::floor(range->max)));
  } else if (auto* number = std::get_if<float>(&value)) {
    *number = std::isfinite(*number)
                  ? std::clamp(*number, static_cast<float>(range->min), static_cast<float>(range->max))
                  : static_cast<float>(range->not_finite);
  }
}

}  // namespace eng
