// The language a player applies, through the real game driven by the runner: what a finger can reach
// speaks it at once and after the app is started again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/engine_fixture.h"
#include "support/run_game.h"

namespace {

using nlohmann::json;

constexpr long long kClock = 1780315200;  // 2026-06-01T12:00:00Z

// The text of the object of that name in a `ui` line; "" when it is not listed.
std::string TextOf(const std::string& ui_line, const std::string& name) {
  const json ui = json::parse(ui_line);
  for (const auto& item : ui["items"])
    if (item["name"] == name) return item["text"];
  return "";
}

TEST(LanguageRunner, AnAppliedLanguageShowsAtOnceAndAfterARestart) {
  test::TempDir dir;
  auto first = test::RunGame(dir.path().string(),
                             test::FirstStart() +
                                 "tap-object SettingsButton\nwait 0.6\ntap-object LanguageTab\nwait 0.4\n"
                                 "tap-object de\ntap-object ApplyLanguage\nwait 1\ndump\n"
                                 "tap-object SettingsButton\nwait 0.6\nui\nquit\n",
                             kClock);
  ASSERT_EQ(first.exit_code, 0) << first.err;
  ASSERT_EQ(first.lines.size(), 2u);
  json dump = json::parse(first.lines[0]);
  EXPECT_EQ(dump["menus"]["language"], "de");
  EXPECT_EQ(dump["menus"]["lang_light"], 3);
  EXPECT_EQ(dump["ui"]["in_ui"], false);
  EXPECT_EQ(TextOf(first.lines[1], "MusicLabel"), "Musik");

  auto again = test::RunGame(
      dir.path().string(), test::Restart() + "tap-object SettingsButton\nwait 0.6\nui\nquit\n", kClock + 60);
  ASSERT_EQ(again.exit_code, 0) << again.err;
  ASSERT_EQ(again.lines.size(), 1u);
  EXPECT_EQ(TextOf(again.lines[0], "SettingsPanelTitle"), "Einstellungen");
  EXPECT_EQ(TextOf(again.lines[0], "MusicLabel"), "Musik");
}

}  // namespace
