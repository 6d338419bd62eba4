// The shipped catalogs: each one well formed and complete. A failure names every key missing from each
// catalog: add the key's entry to each file named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "content/scene_fixture.h"
#include "engine/ui/text.h"
#include "localization/catalog_reader.h"
#include "localization/languages.h"
#include "localization/tx_loc.h"
#include "screens/games.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

fs::path CatalogPath(std::string_view code) {
  return fs::path(PET_ASSET_DIR) / "Languages" / ("local_" + std::string(code));
}

loc::ParsedCatalog Catalog(std::string_view code) {
  return loc::ParseCatalog(ReadFile(CatalogPath(code)));
}

std::string Listed(const std::set<std::string>& keys) {
  std::string out;
  for (const std::string& k : keys) out += "\n  \"" + k + "\"";
  return out;
}

TEST(CatalogLint, EachCatalogIsWellFormedAndHasEveryEnglishKey) {
  const loc::TextTable english = Catalog("en").table;
  ASSERT_FALSE(english.empty());
  for (const loc::Language& lang : loc::kLanguages) {
    SCOPED_TRACE(CatalogPath(lang.code).string());
    ASSERT_TRUE(fs::exists(CatalogPath(lang.code)));
    loc::ParsedCatalog c = Catalog(lang.code);
    EXPECT_EQ(c.unclosed_key, "") << "the last entry needs a blank line after it";
    EXPECT_TRUE(c.duplicate_keys.empty())
        << "keys given twice:" << Listed({c.duplicate_keys.begin(), c.duplicate_keys.end()});
    std::set<std::string> missing, extra, empty;
    for (const auto& [key, text] : english)
      if (!c.table.contains(key)) missing.insert(key);
    for (const auto& [key, text] : c.table) {
      if (!english.contains(key)) extra.insert(key);
      if (text.empty()) empty.insert(key);
    }
    EXPECT_TRUE(missing.empty()) << "missing in local_" << lang.code << ":" << Listed(missing);
    EXPECT_TRUE(extra.empty()) << "not in local_en (a typo, or add it there):" << Listed(extra);
    EXPECT_TRUE(empty.empty()) << "empty texts (a second blank line?):" << Listed(empty);
  }
}

// The names of the rooms' item classes and items, which the arrange mode and the level-up cards show.
std::set<std::string> ItemNames() {
  std::set<std::string> names;
  for (int room = 0; room < 5; ++room) {
    nlohmann::json catalog = nlohmann::json::parse(
        ReadFile(fs::path(PET_ASSET_DIR) / "catalog" / ("room" + std::to_string(room) + ".json")));
    for (const auto& c : catalog["classes"]) {
      names.insert(c["name"].get<std::string>());
      for (const auto& item : c["items"]) names.insert(item["name"].get<std::string>());
    }
  }
  return names;
}

// Keys the code looks up by name: every `GetText("...")` in the sources.
std::set<std::string> CodeKeys() {
  std::set<std::string> keys;
  const std::regex call(R"re(GetText\("((?:[^"\\]|\\.)*)"\))re");
  for (const auto& f : fs::recursive_directory_iterator(fs::path(PET_ASSET_DIR).parent_path() / "src")) {
    if (f.path().extension() != ".cpp") continue;
    std::string text = ReadFile(f.path());
    for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) keys.insert((*m)[1]);
  }
  return keys;
}

class LabelKeys : public scene_test::SceneTest {
 protected:
  // Every label's key in the loaded scenes, shown or not (a label not yet shown has its scene text).
  void Collect(std::set<std::string>& keys) {
    for (tx_LOC* l : E().FindComponents<tx_LOC>(true)) {
      const eng::Text* text = l->Object().Get<eng::Text>();
      std::string key = !l->STRING.empty() ? l->STRING : text ? text->text : "";
      if (!key.empty()) keys.insert(key);
    }
  }
};

// The scenes whose labels are checked: add a new scene here.
constexpr const char* kScenesOverTheHouse[] = {"Intro",    "Birthday", "MapLevel",
                                               "Bathroom", "Toilet",   "Teeths"};

TEST_F(LabelKeys, EveryLabelAndEveryKeyOfTheCodeIsInEnglish) {
  std::set<std::string> keys = CodeKeys();
  keys.merge(ItemNames());
  E().LoadScene("Loading");
  Step(2);
  Collect(keys);
  FinishedFirstRun();
  E().LoadScene("Main");
  Step(2);
  Collect(keys);
  for (const char* scene : kScenesOverTheHouse) {
    E().LoadScene(scene, eng::LoadMode::Additive);
    Step(2);
    Collect(keys);
    E().UnloadScene(scene);
    Step(2);
  }
  // Every built mini-game, with the frame's panels, in place of the house.
  for (const minigames::MiniGameEntry& game : minigames::BuiltMiniGames()) {
    E().LoadScene(game.scene);
    Step(2);
    Collect(keys);
  }
  const loc::TextTable english = Catalog("en").table;
  std::set<std::string> missing;
  for (const std::string& k : keys)
    if (!english.contains(k)) missing.insert(k);
  EXPECT_TRUE(missing.empty()) << "missing in " << CatalogPath("en").string()
                               << " (then in every other catalog):" << Listed(missing);
}

}  // namespace
