// A player's visit to Jump Ring through the headless runner, by touch from the house: taps that land a
// ring on the peg, the clock running out, a paid continue with a fresh minute, and out through the pause
// menu with the score paid.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/engine_fixture.h"
#include "support/run_game.h"

namespace {

constexpr long long kClock = 1780315200;  // 2026-06-01T12:00:00Z

// Taps worked out from the dump's ring and target places: the hint away, then each tap pushes the ring
// nearest the peg towards it and waits for the rings to sink; the last one lands a ring on the peg.
constexpr const char* kTaps = R"(tap 0.5 0.5
step 15
tap 0.75 0.6
step 114
tap 0.25 0.6
step 30
tap 0.25 0.6
step 126
tap 0.75 0.6
step 186
)";

TEST(JumpRingRun, AVisitFromTheHousePaysItsScoreOnce) {
  test::TempDir dir;
  std::string script = test::FirstStart() +
                       "tap-object ToyBox\nwait 2\ntap-object Jumping RingTile\nwait 2\n" +
                       "dump\ntap-object RingPlay\nwait 1\n" + kTaps +
                       "dump\nwait 60\ndump\ntap-object PayContinueButton\nwait 1\ndump\n"
                       "tap-object PauseButton\nwait 0.5\ntap-object ExitButton\nwait 2\ndump\nquit\n";
  test::GameRun run = test::RunGame(dir.path().string(), script, kClock);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 5u) << run.out;
  auto dump = [&](int i) { return nlohmann::json::parse(run.lines[i]); };
  nlohmann::json start = dump(0), scored = dump(1), over = dump(2), continued = dump(3), home = dump(4);
  int coins = start["wallet"]["coins"];
  EXPECT_EQ(start["active_scene"], "Jumping Ring");
  EXPECT_EQ(start["minigame"]["current"], 6);

  int points = scored["minigame"]["points"];
  EXPECT_GT(points, 0) << "a ring landed on the peg";
  EXPECT_EQ(over["minigame"]["state"], "GameOver");
  EXPECT_EQ(over["minigame"]["game"]["over"], true);

  EXPECT_EQ(continued["minigame"]["state"], "EnterPanel");
  EXPECT_EQ(continued["wallet"]["coins"], coins - 30) << "the continue was paid once";
  EXPECT_GT(continued["minigame"]["game"]["timer"], 58.5) << "a fresh minute";
  EXPECT_EQ(continued["minigame"]["game"]["rings"], over["minigame"]["game"]["rings"]) << "the rings stay";

  EXPECT_EQ(home["active_scene"], "Main");
  EXPECT_EQ(home["wallet"]["coins"], coins - 30 + points) << "the score reached the wallet once";
  EXPECT_EQ(home["minigame"]["how_much_points"], 0) << "read by the task board's result check";
  EXPECT_EQ(home["minigame"]["current"], -1);
}

}  // namespace
