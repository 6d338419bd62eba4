// The settings panel as a player uses it: the switches, the pet's name, the language, the community links,
// each across a restart of the game.
#include <gtest/gtest.h>

#include "content/scene_fixture.h"
#include "engine/audio/audio_system.h"
#include "engine/store/save_store.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "localization/text_manager.h"
#include "screens/ui_manager.h"
#include "screens/video_control.h"
#include "state/prefs_save.h"
#include "talk/scene_control.h"

namespace {

// Works the settings panel by taps and compares three things: the live state, what the panel shows
// and what is saved. Restart quits and starts the game within one test on the same saves, so what
// is found afterwards has come from storage. OpenSettings and CloseSettings step through the
// panel's opening and closing before the test goes on. Where the host would answer, as with the
// microphone permission, the test sends the message itself.
class SettingsTest : public scene_test::SceneTest {
 protected:
  // The game quit and started again on the same saves.
  void Restart() {
    Stop();
    SetUp();
    StartHouse();
  }
  // Without a tab the panel stays on the page it opens with.
  void OpenSettings(const char* tab = nullptr) {
    Tap("SettingsButton");
    StepSeconds(0.6);
    if (tab) {
      Tap(tab);
      StepSeconds(0.4);
    }
  }
  void CloseSettings() {
    Tap("SettingsClose");
    StepSeconds(1);
  }
  float Volume(const char* group) {
    // 1 is neither the 0 of a switch that is on nor the -80 of one that is off, so a read that
    // wrote nothing would fail the checks.
    float db = 1;
    E().Audio().Group(group).GetFloat("Volume", db);
    return db;
  }
  std::string TextOf(const char* object) {
    eng::GameObject* o = E().FindIncludingInactive(object);
    return o && o->Get<eng::Text>() ? o->Get<eng::Text>()->text : "<none>";
  }
  // The first child of a language button is its highlight; a button that is not found counts as
  // not highlighted.
  bool Highlighted(const char* code) {
    eng::GameObject* b = E().FindIncludingInactive(code);
    return b && b->Child(0)->ActiveSelf();
  }
};

TEST_F(SettingsTest, TheSwitchesActAtOnceAndTheyAndTheNameSurviveARestart) {
  StartHouse();
  OpenSettings();
  EXPECT_TRUE(UIManager::InUI);
  Tap("MusicSwitch");
  EXPECT_EQ(Volume("Music"), -80);   // at once, not at the next start
  EXPECT_FALSE(PrefsSave::IsSound);  // the house sounds and the pet's voice go quiet with it
  Tap("SoundsSwitch");
  EXPECT_EQ(Volume("Effects"), -80);
  Tap("RemindersSwitch");
  EXPECT_FALSE(UIManager::IsNotif);
  eng::GameObject* music = E().FindIncludingInactive("MusicSwitch");
  EXPECT_FALSE(music->Child(0)->ActiveSelf());  // "on" hidden
  EXPECT_TRUE(music->Child(1)->ActiveSelf());   // "off" shown

  Tap("PetNameField");
  UIManager::instance->InputName->Type("Biscuit");
  EXPECT_EQ(saves->Load("NameOfChar", ""), "");  // saved on close only
  CloseSettings();
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_EQ(saves->Load("NameOfChar", ""), "Biscuit");

  Restart();
  EXPECT_EQ(Volume("Music"), -80);
  EXPECT_EQ(Volume("Effects"), -80);
  EXPECT_FALSE(UIManager::IsSound);
  EXPECT_FALSE(UIManager::IsFx);
  EXPECT_FALSE(UIManager::IsNotif);
  EXPECT_EQ(UIManager::instance->InputName->text, "Biscuit");
  OpenSettings();
  Tap("MusicSwitch");
  EXPECT_EQ(Volume("Music"), 0);
  // The default is the opposite of the expected value, so a key that was never written would not
  // pass.
  EXPECT_EQ(saves->Load("IsSound", 0), 1);
}

TEST_F(SettingsTest, AnAppliedLanguageRelabelsTheHouseAndSurvivesARestart) {
  StartHouse();
  // Each start of the house moves this count, so finding it unchanged below shows that the
  // language was applied without loading the house again.
  const int32_t rate_count = saves->Load("ratecount", 0);
  OpenSettings("LanguageTab");
  EXPECT_TRUE(Highlighted("en"));
  Tap("fr");
  EXPECT_TRUE(Highlighted("fr"));
  EXPECT_FALSE(Highlighted("en"));
  Tap("ApplyLanguage");
  // Read before any further time is stepped, so the labels change with the tap and not after the
  // close.
  EXPECT_EQ(TextOf("SettingsPanelTitle"), "Réglages");  // relabelled in place, the panel closing
  StepSeconds(1);
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_FALSE(Shown("SettingsPanel"));
  EXPECT_EQ(saves->Load("Language", ""), "fr");
  EXPECT_EQ(saves->Load("ratecount", 0), rate_count);

  Restart();
  OpenSettings();
  EXPECT_EQ(TextOf("SettingsPanelTitle"), "Réglages");
  EXPECT_EQ(TextOf("MusicLabel"), "Musique");
}

TEST_F(SettingsTest, AHighlightWithoutApplyKeepsTheLanguageAndIsShownNextTime) {
  StartHouse();
  OpenSettings("LanguageTab");
  Tap("de");
  CloseSettings();
  // The default stands in for a language that was never saved; tapping "de" must not have stored
  // it.
  EXPECT_EQ(saves->Load("Language", "en"), "en");
  EXPECT_EQ(TextOf("SettingsPanelTitle"), "Settings");
  OpenSettings("LanguageTab");
  // The highlight is remembered apart from the applied language, so the two differ here.
  EXPECT_TRUE(Highlighted("de"));
  EXPECT_FALSE(Highlighted("en"));
}

TEST_F(SettingsTest, AStoredHighlightOutOfRangeShowsTheAppliedLanguageAndStoresNothing) {
  // 17 matches no language button, so the highlight has to come from the saved "pt" instead.
  saves->Save("LangLight", 17);
  saves->Save("Language", "pt");
  StartHouse();
  OpenSettings("LanguageTab");
  EXPECT_TRUE(Highlighted("pt"));
  // Opening the panel leaves the bad value as it was.
  EXPECT_EQ(saves->Load("LangLight", 0), 17);
  // Applying with nothing tapped keeps the language in use.
  Tap("ApplyLanguage");
  EXPECT_EQ(saves->Load("Language", ""), "pt");
}

TEST_F(SettingsTest, EachCommunityLinkPaysTenDiamondsOnceForTheLifeOfTheSave) {
  StartHouse();
  const int32_t diamonds = PrefsSave::Diamonds;
  OpenSettings("CommunityTab");
  EXPECT_TRUE(E().FindIncludingInactive("WebsiteLink")->Child(2)->ActiveSelf());  // its "new" badge
  Tap("WebsiteLink");
  Tap("WebsiteLink");
  // The second tap opens the link again, hence two links below, but pays nothing.
  EXPECT_EQ(PrefsSave::Diamonds, diamonds + 10);
  ASSERT_EQ(host.links.size(), 2u);
  // rfind from position 0 finds the text only at the very start, so this is a prefix check.
  EXPECT_EQ(host.links[0].rfind("https://", 0), 0u);
  StepSeconds(1.2);
  EXPECT_FALSE(E().FindIncludingInactive("WebsiteLink")->Child(2)->ActiveSelf());
  Tap("ShareButton");
  EXPECT_EQ(host.Count("Share"), 1);
  // Sharing pays its own ten: 10 + 10 = 20.
  EXPECT_EQ(PrefsSave::Diamonds, diamonds + 20);
  CloseSettings();

  Restart();
  OpenSettings("CommunityTab");
  EXPECT_FALSE(E().FindIncludingInactive("WebsiteLink")->Child(2)->ActiveSelf());
  // A link not yet visited keeps its badge across the restart.
  EXPECT_TRUE(E().FindIncludingInactive("VideosLink")->Child(2)->ActiveSelf());
  Tap("WebsiteLink");
  // Still 20 after the restart: the website was already paid for.
  EXPECT_EQ(PrefsSave::Diamonds, diamonds + 20);
}

}  // namespace

namespace {

TEST_F(SettingsTest, TheTutorialButtonClosesSettingsAndThenPlaysTheVideoOverAHeldHouse) {
  StartHouse();
  OpenSettings("InfoTab");
  Tap("TutorialButton");
  // Covers both the close of the panel and the start of the video that follows it.
  StepSeconds(1.2);
  EXPECT_FALSE(Shown("SettingsPanel"));
  ASSERT_NE(VideoControl::instance.get(), nullptr);
  EXPECT_TRUE(VideoControl::instance->IsShowing());
  EXPECT_TRUE(UIManager::InUI);  // the video holds the house; settings' close came before it
}

}  // namespace

namespace {

TEST_F(SettingsTest, TheTalkingSwitchAsksForTheMicrophoneAndAYesTurnsItOnAtOnce) {
  StartHouse();
  OpenSettings();
  eng::GameObject* talking = E().FindIncludingInactive("TalkingSwitch");
  Tap("TalkingSwitch");
  EXPECT_EQ(host.Count("RequestAudioRecordingPremission"), 1);
  EXPECT_FALSE(SceneControl::MicOn);
  EXPECT_TRUE(talking->Child(1)->ActiveSelf());  // still off: no permission yet
  // Plays the host's answer; the switch turns on from this message, without a second tap.
  E().SendMessage("PermissionsForTalking", "GivePremissionToRecordAudioFromAS", std::string("TRUE"));
  EXPECT_TRUE(SceneControl::MicOn);
  EXPECT_TRUE(talking->Child(0)->ActiveSelf());
  EXPECT_EQ(saves->Load("IsMic", 0), 1);
  Tap("TalkingSwitch");
  EXPECT_FALSE(SceneControl::MicOn);
  EXPECT_TRUE(talking->Child(1)->ActiveSelf());
  EXPECT_EQ(saves->Load("IsMic", 1), 0);
  // Switching off asks for nothing, so the count stays at the one request from switching on.
  EXPECT_EQ(host.Count("RequestAudioRecordingPremission"), 1);
}

}  // namespace

namespace {

TEST_F(SettingsTest, ALanguageWhoseCatalogIsMissingShowsEnglishAndKeepsTheCodeTapped) {
  // Takes the German catalog away before the house starts.
  assets.missing.insert("Languages/local_de");
  // Starting in French makes the result clear: English labels at the end must come from the
  // fallback, not from labels left unchanged.
  saves->Save("Language", "fr");
  StartHouse();
  OpenSettings("LanguageTab");
  EXPECT_EQ(TextOf("SettingsPanelTitle"), "Réglages");
  Tap("de");
  Tap("ApplyLanguage");
  StepSeconds(1);
  // The code tapped is saved although its labels could not be loaded.
  EXPECT_EQ(saves->Load("Language", ""), "de");
  OpenSettings();
  EXPECT_EQ(TextOf("SettingsPanelTitle"), "Settings");
  EXPECT_EQ(TextOf("MusicLabel"), "Music");
}

}  // namespace
