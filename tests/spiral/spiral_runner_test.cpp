// A player's visit to Spiral through the headless runner, by touch from the house, played as another
// program plays it: reading `dump` for the hazards coming round to the character and jumping over them,
// until a treat has paid; then left to the next hazard, a paid continue, and out through the pause menu
// with the score paid once.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/engine_fixture.h"
#include "support/game_pipe.h"
#include "support/run_game.h"

namespace {

using Json = nlohmann::json;

constexpr long long kClock = 1780315200;  // 2026-06-01T12:00:00Z
const std::string kEnter = "tap-object ToyBox\nwait 2\ntap-object Spiral CakeTile\nwait 2\n";
const std::string kStart = "tap-object SpiralPlay\nwait 1\ntap 0.5 0.5\nwait 0.5\ntap 0.5 0.75\n";

// A hazard is coming round to the character: the turn brings pieces in from the right (x > 0) to the
// front, where they pass at the character's height; a jump's top comes about 60 degrees of turn after
// the tap.
bool HazardComing(const Json& game) {
  for (const Json& p : game["pieces"]) {
    if (p[3] != "hazard" || p[2].get<double>() >= 0) continue;
    double degrees = std::atan2(p[0].get<double>(), -p[2].get<double>()) * 180 / M_PI;
    if (degrees > 20 && degrees < 62 && std::fabs(p[1].get<double>() - 0.5) < 1.2) return true;
  }
  return false;
}

TEST(SpiralRun, AVisitFromTheHousePaysItsScoreOnce) {
  test::TempDir dir;
  test::GamePipe game(dir.path().string(), kClock);
  game.Send(test::FirstStart() + kEnter);
  Json start = *game.Dump();
  game.Send(kStart);
  Json scored;
  int jumps = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    std::optional<Json> d = game.Dump();
    ASSERT_TRUE(d);
    const Json& g = (*d)["minigame"]["game"];
    ASSERT_FALSE(g["lost"]) << "hit at height " << g["height"] << " after " << jumps << " jumps";
    if ((*d)["minigame"]["points"] > 0 && jumps > 0) {
      scored = *d;
      break;
    }
    if (g["state"] == "Normal" && HazardComing(g)) {
      game.Send("tap 0.5 0.75\n");
      ++jumps;
    } else {
      game.Send("step 1\n");
    }
  }
  ASSERT_FALSE(scored.is_null()) << "no treat taken";
  // No more taps: the next hazard ends the run.
  std::optional<Json> last = test::WaitForGameOver(game, "wait 1\n", 30);
  ASSERT_TRUE(last);
  Json over = *last;
  test::VisitEnd end = test::ContinueOnceAndLeave(game);
  Json& continued = end.continued;

  int coins = start["wallet"]["coins"];
  EXPECT_EQ(start["active_scene"], "Spiral Cake");
  EXPECT_EQ(start["minigame"]["current"], 4);

  int points = over["minigame"]["points"];
  EXPECT_GE(points, scored["minigame"]["points"].get<int>());
  EXPECT_EQ(over["minigame"]["state"], "GameOver");
  EXPECT_TRUE(over["minigame"]["game"]["lost"]);
  EXPECT_EQ(over["minigame"]["game"]["time_scale"], 0);

  test::ExpectPaidOnce(end, coins, points);
  EXPECT_EQ(continued["minigame"]["game"]["height"], 0) << "a fresh tower";
  EXPECT_EQ(continued["minigame"]["game"]["segments"], 3);
  EXPECT_EQ(continued["minigame"]["game"]["time_scale"], 0.8);
}

// The same seed and taps give the same run, bit for bit: the tower, its pieces, the character and the score.
TEST(SpiralRun, TheSameSeedAndTapsGiveTheSameRun) {
  std::string script = test::FirstStart() + kEnter + kStart;
  for (int tap = 0; tap < 12; ++tap) script += "wait 0.6\ntap 0.5 0.75\n";
  script += "dump\nquit\n";
  std::vector<Json> runs = test::MiniGameTwice(script, kClock);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_TRUE(runs[0]["game"]["first_click"]);
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
