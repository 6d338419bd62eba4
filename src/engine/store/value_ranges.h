// The ranges stored values must keep, by key pattern. A store clamps what it reads into them, in memory
// only (clamping writes nothing): a value edited or damaged on disk never shows a negative balance, a meter
// past full or a float that is not a number.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "engine/store/stored_value.h"

namespace eng {

struct ValueRange {
  std::string_view pattern;    // the key: literal text, '#' a decimal integer, '*' any text
  StoredKind kind = kIntKind;  // kIntKind or kFloatKind; a value of another type is left as it is
  double min = 0, max = 1;     // inclusive
  double not_finite = 0;       // kFloatKind: what a float that is not finite reads as (the key's default)
};

class ValueRanges {
 public:
  // The first entry whose pattern matches a key gives its range: list the longer patterns first.
  explicit ValueRanges(std::span<const ValueRange> entries) : entries_(entries) {}

  const ValueRange* Find(std::string_view key) const;
  std::span<const ValueRange> Entries() const { return entries_; }
  // Clamps `value` into the range of `key`; a key without a range, or a value not of its kind, is left alone.
  void Clamp(std::string_view key, StoredValue& value) const;

 private:
  std::span<const ValueRange> entries_;
};

// Whether `key` matches `pattern` ('#' one or more decimal digits with an optional '-', '*' any text).
bool KeyMatches(std::string_view pattern, std::string_view key);

// `a + b`, held at the int range's ends instead of wrapping: what every add to a stored count uses.
constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
  int64_t sum = int64_t{a} + b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

}  // namespace eng
