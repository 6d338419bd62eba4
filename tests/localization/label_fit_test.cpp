// Every label of the house and its menus, in every shipped language, as the screen draws it: a text
// too long for its box is shrunk to fit, and past a point it is no longer readable. A failure names
// the language, the text and how far it shrank: shorten the translation or give the label more room.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "content/scene_fixture.h"
#include "engine/store/save_store.h"
#include "localization/languages.h"
#include "platform/sdl/video.h"
#include "screens/ui_manager.h"

namespace {

// The smallest share of its size a label may be shrunk to.
constexpr float kReadable = 0.7f;

class LabelFit : public scene_test::SceneTest {
 protected:
  // Every text of the last frame that had to shrink below kReadable.
  void Check(const std::string& where) {
    for (const eng::DrawCommand& c : E().LastDrawList().commands) {
      if (c.kind != eng::DrawCommand::Kind::Text || c.text.empty() || c.font_px < 1) continue;
      // Each text in each box once: the house's own labels come back in every frame.
      std::ostringstream key;
      key << c.text << '|' << c.font_px << '|' << c.box_w << '|' << c.box_h;
      if (!measured.insert(key.str()).second) continue;
      const float share = static_cast<float>(video->FittedFontPx(c)) / c.font_px;
      if (share < kReadable) problems << "\n  " << where << ": \"" << c.text << "\" at " << share;
    }
  }
  // Each item of each class of the arrange mode shown (a room's, or the wardrobe's), by its names.
  void Browse(const std::string& where) {
    const Room& room = RoomManager::instance->Rooms[PrefsSave::LastRoom];
    for (const auto& c : room.Assets->Classes) {
      Tap(c.NameOfClass + "Class");
      Step();
      for (size_t item = 0; item < c.Items.size(); ++item) {
        Check(where + " " + c.NameOfClass);
        Tap("ArrowRight");
      }
    }
  }
  void Open(const char* tap, const std::string& where) {
    Tap(tap);
    StepSeconds(0.6);
    Check(where);
  }

  std::unique_ptr<plat::Video> video = plat::Video::OpenHeadless(assets, log, 1080, 1920);
  std::ostringstream problems;
  std::set<std::string> measured;
};

TEST_F(LabelFit, EveryMenuLabelStaysReadableInEveryLanguage) {
  for (const loc::Language& lang : loc::kLanguages) {
    const std::string code(lang.code);
    FreshStart();
    saves->Save("Language", code);
    StartHouse();
    Check(code + " house");
    Open("SettingsButton", code + " settings");
    for (const char* tab : {"LanguageTab", "CommunityTab", "InfoTab"}) Open(tab, code + " " + tab);
    Tap("SettingsClose");
    StepSeconds(1);
    UIManager& hub = *UIManager::instance;
    hub.EDDaily(1);
    StepSeconds(0.6);
    Check(code + " daily reward");
    hub.EDDaily(0);
    StepSeconds(1);
    hub.EDRate(1);
    StepSeconds(0.6);
    Check(code + " rating");
    hub.EDRate(0);
    StepSeconds(1);
    hub.Exit(1);
    StepSeconds(0.6);
    Check(code + " exit");
    hub.Exit(0);
    StepSeconds(1);
    Open("ArrangeButton", code + " arrange");
    Browse(code + " living room");
    Tap("ArrangeDone");
    StepSeconds(1);
    Tap("BedroomButton");
    StepSeconds(1);
    Open("WardrobeButton", code + " wardrobe");
    ASSERT_TRUE(Shown("WardrobeArrange"));
    Browse(code + " wardrobe");
  }
  EXPECT_EQ(problems.str(), "") << "labels shrunk past " << kReadable << " of their size:";
}

}  // namespace
