// Reads a language catalog: pairs of lines
//
//   msgid "Play"
//   msgstr "Jouer"
//   <closing line, normally blank>
//
// Keys and texts are taken as they stand: no escape is decoded, no space trimmed, only the line's final
// character (the closing quote) is dropped. Only the closing line stores an entry; further lines of text
// after it, up to the next "msgid" line, replace and then extend that entry's text (one line feed
// between lines), so a second blank line empties the entry and a comment there becomes its text. Lines
// end at LF, CR or CRLF. A leading byte-order mark and any lines before the first "msgid" line are
// skipped. A key stored twice keeps its last text.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace loc {

using TextTable = std::unordered_map<std::string, std::string>;

struct ParsedCatalog {
  TextTable table;
  std::vector<std::string> duplicate_keys;  // keys stored more than once, in file order
  std::string unclosed_key;                 // the last entry, when no closing line follows it (it is lost)
};

ParsedCatalog ParseCatalog(std::string_view text);

}  // namespace loc
