// Composite store keys: the parts written one after another with no separator, integers in decimal
// (with '-' when negative). StoreKey("Room", 4, "Asset", 2) == "Room4Asset2".
// No separator means "Room1" + 12 and "Room11" + 2 give the same key: callers keep part orders distinct.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace eng {

namespace store_key_detail {

inline void AppendPart(std::string& key, std::string_view text) {
  key += text;
}

// bool and char are left out on purpose: true or 'A' as a number is never what a key meant.
template <std::integral Number>
requires(!std::same_as<Number, bool> && !std::same_as<Number, char>) void AppendPart(std::string& key,
                                                                                     Number number) {
  key += std::to_string(number);
}

}  // namespace store_key_detail

template <typename... Parts>
std::string StoreKey(const Parts&... parts) {
  std::string key;
  (store_key_detail::AppendPart(key, parts), ...);
  return key;
}

}  // namespace eng
