#include "localization/catalog_reader.h"

#include <optional>

namespace loc {

namespace {

constexpr std::string_view kId = "msgid \"";
constexpr std::string_view kStr = "msgstr \"";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The rest of a line after its prefix, without the line's final character.
std::string AfterPrefix(std::string_view line, size_t prefix) {
  std::string_view rest = line.substr(prefix);
  if (!rest.empty()) rest.remove_suffix(1);
  return std::string(rest);
}

// Calls `fn` for each line; a final line break opens no further line.
template <class Fn>
void ForEachLine(std::string_view text, Fn fn) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      fn(text.substr(start));
      return;
    }
    fn(text.substr(start, end - start));
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
}

}  // namespace

ParsedCatalog ParseCatalog(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  ParsedCatalog out;
  std::optional<std::string> pending_key, pending_text, last_key;
  ForEachLine(text, [&](std::string_view line) {
    if (line.starts_with(kId)) {
      pending_key = last_key = AfterPrefix(line, kId.size());
    } else if (line.starts_with(kStr)) {
      pending_text = AfterPrefix(line, kStr.size());
    } else if (!last_key) {
      // A header before the first entry: nothing to attach it to.
    } else if (pending_key && pending_text) {
      if (out.table.contains(*pending_key)) out.duplicate_keys.push_back(*pending_key);
      out.table[*pending_key] = *pending_text;
      pending_key.reset();
      pending_text.reset();
    } else {
      pending_text = pending_text ? *pending_text + "\n" + std::string(line) : std::string(line);
      out.table[*last_key] = *pending_text;
    }
  });
  if (pending_key && pending_text) out.unclosed_key = *pending_key;
  return out;
}

}  // namespace loc
