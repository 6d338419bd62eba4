// A player's visit to Flip the Frog through the headless runner, by touch from the house: up two stones
// to a coin, down onto the spikes, a paid continue, and out through the pause menu with the score paid.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/engine_fixture.h"
#include "support/run_game.h"

namespace {

constexpr long long kClock = 1780315200;  // 2026-06-01T12:00:00Z

// Flings worked out from the dump's stone and coin places: two in place (a row and a coin), a hop to the
// right step, one up to the middle row, and one through the coin at (-300, 2100) that ends on the spikes.
constexpr const char* kClimb = R"(press 0.5 0.45
move 0.5 0.45
release 0.5 0.45
wait 0.5
press 0.5 0.45
move 0.5 0.45
release 0.5 0.45
wait 0.5
press 0.5 0.45
move 0.4366 0.5333
release 0.4366 0.5333
wait 3
press 0.5 0.45
move 0.5516 0.5776
release 0.5516 0.5776
wait 3
press 0.5 0.45
move 0.5416 0.5457
release 0.5416 0.5457
wait 4
)";

TEST(FlipTheFrogRun, AVisitFromTheHousePaysItsScoreOnce) {
  test::TempDir dir;
  std::string script = test::FirstStart() +
                       "tap-object ToyBox\nwait 2\ntap-object Space RangerTile\nwait 2\n" +
                       "dump\ntap-object FrogPlay\nwait 1\ntap 0.5 0.5\nwait 0.5\n" + kClimb +
                       "dump\ntap-object PayContinueButton\nwait 1\ndump\n"
                       "tap-object PauseButton\nwait 0.5\ntap-object ExitButton\nwait 2\ndump\nquit\n";
  test::GameRun run = test::RunGame(dir.path().string(), script, kClock);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 4u) << run.out;
  auto dump = [&](int i) { return nlohmann::json::parse(run.lines[i]); };
  nlohmann::json start = dump(0), over = dump(1), continued = dump(2), home = dump(3);
  int coins = start["wallet"]["coins"];
  EXPECT_EQ(start["active_scene"], "Space Ranger");
  EXPECT_EQ(start["minigame"]["current"], 5);

  EXPECT_EQ(over["minigame"]["state"], "GameOver");
  EXPECT_EQ(over["minigame"]["points"], 5) << "the coin was caught";
  EXPECT_EQ(over["minigame"]["game"]["over"], true);
  EXPECT_EQ(over["minigame"]["game"]["stones"], 0);

  EXPECT_EQ(continued["minigame"]["state"], "EnterPanel");
  EXPECT_EQ(continued["wallet"]["coins"], coins - 30) << "the continue was paid once";
  EXPECT_EQ(continued["minigame"]["game"]["stones"], 3);
  EXPECT_EQ(continued["minigame"]["points"], 5) << "a continue keeps the score";

  EXPECT_EQ(home["active_scene"], "Main");
  EXPECT_EQ(home["wallet"]["coins"], coins - 30 + 5) << "the score reached the wallet once";
  EXPECT_EQ(home["minigame"]["how_much_points"], 5);
  EXPECT_EQ(home["minigame"]["current"], 5);
}

}  // namespace
