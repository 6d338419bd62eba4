// A player's visit to the rope swing through the headless runner, by touch from the house: the
// launcher's tile, swings that catch a coin and end in a fall, a paid continue, and out through the
// pause menu with the score paid once. The same seed and script give the same run, bit for bit.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/engine_fixture.h"
#include "support/run_game.h"

namespace {

constexpr long long kClock = 1780315200;  // 2026-06-01T12:00:00Z

// Holds and waits worked out from the dump: swing forward off the start anchor, on to the next ones,
// through a coin, and down past the last pad.
std::string Swings() {
  std::string out;
  for (auto [hold, wait] : {std::pair{1.3, 0.4}, {0.9, 0.3}, {0.8, 0.3}, {0.8, 2.0}})
    out += "press 0.5 0.5\nwait " + std::to_string(hold) + "\nrelease 0.5 0.5\nwait " + std::to_string(wait) +
           "\n";
  return out;
}

std::string Visit() {
  return test::FirstStart() + "tap-object ToyBox\nwait 2\ntap-object Flying FruitTile\nwait 2\ndump\n" +
         "tap-object PlayButton\nwait 1\n" + Swings() + "dump\n" +
         "tap-object PayContinueButton\nwait 0.2\ntap-object PayContinueButton\nwait 1\ndump\n" +
         "tap-object PauseButton\nwait 0.5\ntap-object ExitButton\nwait 2\ndump\nquit\n";
}

TEST(SwingVisit, FromTheHouseThroughAFallAndAContinueToTheHousePaidOnce) {
  test::TempDir dir;
  test::GameRun run = test::RunGame(dir.path().string(), Visit(), kClock);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 4u) << run.out;
  auto dump = [&](int i) { return nlohmann::json::parse(run.lines[i]); };
  nlohmann::json start = dump(0), over = dump(1), continued = dump(2), home = dump(3);
  const int coins = start["wallet"]["coins"];
  EXPECT_EQ(start["active_scene"], "Flying Fruit");
  EXPECT_EQ(start["minigame"]["current"], 7);

  EXPECT_EQ(over["minigame"]["state"], "GameOver");
  EXPECT_EQ(over["minigame"]["game"]["over"], true);
  EXPECT_EQ(over["minigame"]["game"]["speed"], nlohmann::json::array({0.0, 0.0})) << "stopped where it fell";
  const int points = over["minigame"]["points"];
  EXPECT_GT(points, 0) << "a coin was caught";

  EXPECT_EQ(continued["minigame"]["state"], "EnterPanel");
  EXPECT_EQ(continued["wallet"]["coins"], coins - 30) << "the continue was paid once";
  EXPECT_EQ(continued["minigame"]["game"]["player"], nlohmann::json::array({0.0, 150.0}))
      << "back at the start";
  EXPECT_EQ(continued["minigame"]["game"]["rope"], false);
  EXPECT_EQ(continued["minigame"]["points"], points) << "a continue keeps the score";

  EXPECT_EQ(home["active_scene"], "Main");
  EXPECT_EQ(home["wallet"]["coins"], coins - 30 + points) << "the score reached the wallet once";
  EXPECT_EQ(home["minigame"]["how_much_points"], 0) << "read by the task board's result check";
}

TEST(SwingVisit, TheSameSeedAndScriptGiveTheSameRun) {
  const std::string script = test::FirstStart() +
                             "tap-object ToyBox\nwait 2\ntap-object Flying FruitTile\nwait 2\n"
                             "tap-object PlayButton\nwait 1\n" +
                             Swings() + "dump\nquit\n";
  std::string last[2];
  for (std::string& out : last) {
    test::TempDir dir;
    test::GameRun run = test::RunGame(dir.path().string(), script, kClock);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 1u);
    out = nlohmann::json::parse(run.lines[0])["minigame"].dump();
  }
  EXPECT_EQ(last[0], last[1]);
}

}  // namespace
