// The loaded language catalog and the lookups of every text a player reads.
//
// How a text gets translated: a label built by the content helpers (content::Label, LabelButton,
// Dialog titles) carries a `tx_LOC` whose key is the English text set in the scene; it shows the
// catalog's text at every activation, and a language change relabels it in place. A text the code
// writes and a player reads (an item's name, a refusal) is written as `TextManager::GetText("English
// text")` at the moment it is written; texts the code makes up (the pet's name, counts, prices) are
// written as they are. To add a key, add its entry (a "msgid" line, a "msgstr" line, a blank line) to
// assets/Languages/local_en and to every other local_<code>; localization_tests names each key missing
// from each catalog and each label key missing from English.
#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"
#include "localization/catalog_reader.h"

class TextManager : public eng::Component {
 public:
  // --- class-wide -------------------------------------------------------------------------------
  static std::optional<loc::TextTable> textTable;  // the loaded catalog; none before the first load
  static eng::Ref<TextManager> Instance1;          // the manager kept for the whole run
  static eng::Ref<TextManager> instance;           // the manager GetInstance returns

  // Loads "local_<code>"; when that fails, "local_en".
  static void SetLanguage(const std::string& lang);
  // Loads one catalog ("local_<code>" of a shipped language) and relabels every label in place.
  // False when `filename` is empty (the table is dropped) or not a shipped catalog (the table stays).
  static bool LoadLanguage(const std::string& filename);
  // The text for `key`; the key itself when it is missing or its text is empty. The first lookup of a
  // run loads the language stored in "Language".
  static std::string GetText(const std::string& key);
  // The manager's object "_LNG", made on demand and kept across scene loads.
  static TextManager& GetInstance();

  void OnCreate() override;
};
