// A player's visit to Ball Merge through the headless runner, by touch from the house: the launcher's
// tile, a level set up with CreateBallDirect, every ball of the run let go, a paid continue, and out
// through the pause menu with the score paid once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/engine_fixture.h"
#include "support/run_game.h"

namespace {

constexpr long long kClock = 1780315200;  // 2026-06-01T12:00:00Z

// The press and the release share one spot, so the dropper is not dragged in between; the 0.1 s
// wait lets the next ball come up before the next press.
std::string Drops(int n, float x) {
  std::string out;
  for (int i = 0; i < n; ++i)
    out += "press " + std::to_string(x) + " 0.6\nrelease " + std::to_string(x) + " 0.6\nwait 0.1\n";
  return out;
}

// The drop counts follow from the allowance: after the level 190 balls are left and one more
// already waits, so 100 + 91 = 191 releases end the run. The second tap on the continue button is
// there to show that it is not charged again.
std::string Visit() {
  return test::FirstStart() + "tap-object ToyBox\nwait 2\ntap-object ShooterTile\nwait 2\ndump\n" +
         "tap-object PlayButton\nwait 1\ntap 0.5 0.5\nwait 0.5\n" +
         "send ShooterManager CreateBallDirect -0.66 -1.9 7\n"
         "send ShooterManager CreateBallDirect 0.66 -1.9 7\nwait 0.5\ndump\n" +
         Drops(100, 0.3f) + Drops(91, 0.7f) + "wait 1\ndump\n" +
         "tap-object PayContinueButton\nwait 0.2\ntap-object PayContinueButton\nwait 1\ndump\n" +
         Drops(20, 0.5f) + "tap-object PauseButton\nwait 0.5\ntap-object ExitButton\nwait 2\ndump\nquit\n";
}

TEST(ShooterVisit, FromTheHouseThroughALevelAndAContinueToTheHousePaidOnce) {
  test::TempDir dir;
  test::GameRun run = test::RunGame(dir.path().string(), Visit(), kClock);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // One line of output per dump command, in script order, so the indices below must follow the
  // order of the dumps in Visit.
  ASSERT_EQ(run.lines.size(), 5u) << run.out;
  auto dump = [&](int i) { return nlohmann::json::parse(run.lines[i]); };
  nlohmann::json start = dump(0), level = dump(1), over = dump(2), continued = dump(3), home = dump(4);
  // Read before anything is paid or earned, so it is the base for both later sums: less 30 after
  // the continue, then plus the 10 points at home.
  const int coins = start["wallet"]["coins"];
  EXPECT_EQ(start["active_scene"], "Shooter");
  EXPECT_EQ(start["minigame"]["current"], 0);
  EXPECT_EQ(start["minigame"]["state"], "None");

  EXPECT_EQ(level["minigame"]["game"]["score"], 10);
  EXPECT_EQ(level["minigame"]["game"]["left"], 190)
      << "the hint's release dropped one, then the level refilled";

  EXPECT_EQ(over["minigame"]["state"], "GameOver");
  EXPECT_EQ(over["minigame"]["game"]["left"], 0);
  EXPECT_GE(over["minigame"]["game"]["waiting"], 0) << "the next ball shown as the run ends";

  EXPECT_EQ(continued["minigame"]["state"], "EnterPanel");
  EXPECT_EQ(continued["wallet"]["coins"], coins - 30) << "the continue was paid once";
  // The level had set the count to 190; the continue moves on to the next allowance, with one ball
  // already in the dropper.
  EXPECT_EQ(continued["minigame"]["game"]["left"], 179);
  EXPECT_EQ(continued["minigame"]["points"], 10) << "a continue keeps the score";

  EXPECT_EQ(home["active_scene"], "Main");
  EXPECT_EQ(home["wallet"]["coins"], coins - 30 + 10) << "the score reached the wallet once";
  EXPECT_EQ(home["minigame"]["how_much_points"], 0) << "read by the task board's result check";
}

}  // namespace
