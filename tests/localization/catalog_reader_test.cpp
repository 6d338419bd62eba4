/*
 * Feeds short catalog texts to loc::ParseCatalog and compares what comes back. The first test pins
 * the line rules through the table alone, oddities included; the second checks the duplicate and
 * unclosed keys reported beside it. An entry counts only once a further line follows its msgstr,
 * and later lines can still replace or extend its text.
 */
#include "localization/catalog_reader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Table = std::map<std::string, std::string>;

struct Case {
  const char* name;
  std::string file;
  Table expected;
};

// Copies into a std::map so that the table's own order plays no part in the comparison.
Table Sorted(const loc::TextTable& t) {
  return {t.begin(), t.end()};
}

TEST(CatalogReader, LineRules) {
  // For example, the closing quote is not looked for: the last character is simply cut, so an
  // unclosed "ab gives a. After the closing blank line, x is the text until a new msgstr replaces
  // it with fresh, and y is then added below.
  const Case cases[] = {
      {"one entry", "msgid \"Play\"\nmsgstr \"Jouer\"\n\n", {{"Play", "Jouer"}}},
      {"lost without a closing line", "msgid \"A\"\nmsgstr \"a\"\n\nmsgid \"B\"\nmsgstr \"b\"", {{"A", "a"}}},
      {"lost with only a line break", "msgid \"A\"\nmsgstr \"a\"\n", {}},
      {"two blank lines empty the entry",
       "msgid \"A\"\nmsgstr \"a\"\n\n\nmsgid \"B\"\nmsgstr \"b\"\n\n",
       {{"A", ""}, {"B", "b"}}},
      {"a comment after the closing line becomes the text",
       "msgid \"A\"\nmsgstr \"a\"\n\n# note\n",
       {{"A", "# note"}}},
      {"a text over several lines",
       "msgid \"A\"\nmsgstr \"\"\n\none\ntwo\nmsgid \"B\"\nmsgstr \"b\"\n\n",
       {{"A", "one\ntwo"}, {"B", "b"}}},
      {"a msgstr after the closing line starts the text afresh",
       "msgid \"A\"\nmsgstr \"a\"\n\nx\nmsgstr \"fresh\"\ny\n",
       {{"A", "fresh\ny"}}},
      {"CR", "msgid \"A\"\rmsgstr \"a\"\r\rmsgid \"B\"\rmsgstr \"b\"\r\r", {{"A", "a"}, {"B", "b"}}},
      {"CRLF",
       "msgid \"A\"\r\nmsgstr \"a\"\r\n\r\nmsgid \"B\"\r\nmsgstr \"b\"\r\n\r\n",
       {{"A", "a"}, {"B", "b"}}},
      {"escapes, inner quotes and spaces kept",
       "msgid \" Say \\\"hi\\\"\\n \"\nmsgstr \"  Di \"hola\"\\t \"\n\n",
       {{" Say \\\"hi\\\"\\n ", "  Di \"hola\"\\t "}}},
      {"only the final character goes, quote or not", "msgid \"A\"\nmsgstr \"ab\n\n", {{"A", "a"}}},
      {"an empty text", "msgid \"A\"\nmsgstr \"\"\n\n", {{"A", ""}}},
      {"a byte-order mark",
       "\xEF\xBB\xBF"
       "msgid \"A\"\nmsgstr \"a\"\n\n",
       {{"A", "a"}}},
      {"a header before the first entry", "# Français\n\nmsgid \"A\"\nmsgstr \"a\"\n\n", {{"A", "a"}}},
      {"the last of two entries wins",
       "msgid \"A\"\nmsgstr \"1\"\n\nmsgid \"A\"\nmsgstr \"2\"\n\n",
       {{"A", "2"}}},
      {"an entry without msgstr takes its next line", "msgid \"A\"\nplain\n\n", {{"A", "plain"}}},
      {"an empty file", "", {}},
  };
  // EXPECT lets the remaining rows run after a failure, and the name tells which rule broke.
  for (const Case& c : cases) EXPECT_EQ(Sorted(loc::ParseCatalog(c.file).table), c.expected) << c.name;
}

TEST(CatalogReader, ReportsWhatALintNeeds) {
  loc::ParsedCatalog p = loc::ParseCatalog(
      "msgid \"A\"\nmsgstr \"1\"\n\nmsgid \"A\"\nmsgstr \"2\"\n\nmsgid \"B\"\nmsgstr \"b\"");
  // Two entries for A list the key once. B ends the file with no line after it, so it is reported
  // as unclosed.
  EXPECT_EQ(p.duplicate_keys, std::vector<std::string>{"A"});
  EXPECT_EQ(p.unclosed_key, "B");
}

}  // namespace
