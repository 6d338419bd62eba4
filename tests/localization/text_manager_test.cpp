#include "localization/text_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "localization/tx_loc.h"
#include "support/engine_fixture.h"

namespace {

class TextManagerTest : public test::EngineTest {
 protected:
  // A label as a scene sets it: its editor text is the key.
  eng::Text* MakeLabel(const std::string& text, eng::GameObject* parent = nullptr) {
    eng::GameObject* o = E().CreateObject("Label", parent);
    auto* label = o->Add<eng::Text>();
    label->text = text;
    o->Add<tx_LOC>();
    return label;
  }
};

TEST_F(TextManagerTest, ALabelFollowsEverySwitchInPlace) {
  eng::GameObject* panel = E().CreateObject("Panel");
  eng::Text* play = MakeLabel("Play", panel);
  Step();
  EXPECT_EQ(play->text, "Play");
  const std::pair<const char*, const char*> switches[] = {
      {"local_fr", "Jouer"}, {"local_de", "Spielen"}, {"local_en", "Play"}, {"local_ru", "Играть"}};
  for (const auto& [catalog, shown] : switches) {
    TextManager::SetLanguage(catalog);
    EXPECT_EQ(play->text, shown) << catalog;
  }
  // A label that was hidden during the switch shows the new language when it comes back.
  panel->SetActive(false);
  Step();
  TextManager::SetLanguage("local_es");
  panel->SetActive(true);
  Step();
  EXPECT_EQ(play->text, "Jugar");
  EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(TextManagerTest, TheStoredLanguageIsUsedFromTheFirstLookup) {
  saves->Save("Language", "pt");
  eng::Text* play = MakeLabel("Play");
  Step();
  EXPECT_EQ(play->text, "Jogar");
  EXPECT_EQ(TextManager::GetText("Close"), "Fechar");
}

TEST_F(TextManagerTest, AnUnknownOrMissingCatalogShowsEnglish) {
  // A stored code is data: one outside the shipped set never reaches a path.
  for (const char* code : {"xx", "../save.db", "", "en/../fr"}) {
    TextManager::SetLanguage("local_de");
    TextManager::SetLanguage(std::string("local_") + code);
    EXPECT_EQ(TextManager::GetText("Close"), "Close") << code;
  }
  saves->Save("Language", "../../etc/passwd");
  EXPECT_EQ(TextManager::GetText("Play"), "Play");
}

TEST_F(TextManagerTest, AMissingKeyOrAnEmptyTextShowsTheKey) {
  assets.overrides["Languages/local_fr"] =
      "msgid \"Play\"\nmsgstr \"\"\n\nmsgid \"Close\"\nmsgstr \"Fermer\"\n\n";
  TextManager::SetLanguage("local_fr");
  EXPECT_EQ(TextManager::GetText("Play"), "Play");
  EXPECT_EQ(TextManager::GetText("Close"), "Fermer");
  EXPECT_EQ(TextManager::GetText("Not a key"), "Not a key");
  EXPECT_FALSE(TextManager::LoadLanguage(""));  // drops the table: every key shows itself
  EXPECT_EQ(TextManager::GetText("Close"), "Close");
}

TEST_F(TextManagerTest, ALabelWithoutTextSaysSo) {
  E().CreateObject("Bare")->Add<tx_LOC>();
  Step();
  EXPECT_TRUE(log.Contains("NO_Text_Component"));
}

}  // namespace
