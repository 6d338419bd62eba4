// A player's visit to Cross Road through the headless runner, by touch from the house, played as another
// program plays it: reading `dump` for the travellers in the lane ahead and hopping when it is clear, past
// the coin of the fourth obstacle lane, then left behind by the camera, a paid continue, and out through
// the pause menu with the score paid once.
#include <gtest/gtest.h>

#include <algorithm>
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
constexpr double kFastest = 8;            // units a second of the fastest traveller
constexpr double kLook = 0.7;             // seconds ahead a hop must be clear for: the hop and a margin
constexpr double kClear = 3.6;            // |z| a traveller's middle keeps from the path to miss

// No traveller of the lane at `x` comes near the path within kLook seconds.
bool LaneClear(const Json& game, double x) {
  for (const Json& t : game["travellers"]) {
    if (t[0].get<double>() != x) continue;
    double z = t[1], to = z + t[2].get<double>() * kFastest * kLook;
    if (std::max(z, to) > -kClear && std::min(z, to) < kClear) return false;
  }
  return true;
}

TEST(CrossRoadRun, AVisitFromTheHousePaysItsScoreOnce) {
  test::TempDir dir;
  test::GamePipe game(dir.path().string(), kClock);
  game.Send(test::FirstStart() + "tap-object ToyBox\nwait 2\ntap-object CrossRoadTile\nwait 2\n");
  Json start = *game.Dump();
  game.Send("tap-object CrossPlay\nwait 1\ntap 0.5 0.5\nwait 0.5\n");  // the hint away
  Json scored;
  for (int look = 0; look < 600; ++look) {
    std::optional<Json> d = game.Dump();
    ASSERT_TRUE(d);
    const Json& g = (*d)["minigame"]["game"];
    ASSERT_FALSE(g["dead"]) << "hit at x " << g["character_x"] << ": " << g.dump();
    if ((*d)["minigame"]["points"] > 0 && g["character_x"] >= 50) {
      scored = *d;
      break;
    }
    game.Send(LaneClear(g, g["character_x"].get<double>() + 5) ? "tap 0.5 0.6\nwait 0.3\n" : "step 1\n");
  }
  ASSERT_FALSE(scored.is_null()) << "never reached the coin";
  // No more taps: a traveller or the camera's creep ends the run.
  std::optional<Json> last = test::WaitForGameOver(game, "wait 1\n", 20);
  ASSERT_TRUE(last);
  Json over = *last;
  test::VisitEnd end = test::ContinueOnceAndLeave(game);
  Json& continued = end.continued;
  Json& home = end.home;

  int coins = start["wallet"]["coins"];
  EXPECT_EQ(start["active_scene"], "CrossRoad");
  EXPECT_EQ(start["minigame"]["current"], 2);

  int points = scored["minigame"]["points"];
  EXPECT_EQ(points, 5) << "the coin of the fourth obstacle lane";
  EXPECT_EQ(over["minigame"]["state"], "GameOver");

  test::ExpectPaidOnce(end, coins, points);
  EXPECT_EQ(continued["minigame"]["game"]["character_x"], 0) << "fresh lanes from x -20";
  EXPECT_EQ(continued["minigame"]["game"]["lanes"][0], -20);
  EXPECT_EQ(home["minigame"]["current"], -1);
}

// The same seed and taps give the same run, bit for bit: lanes, travellers, the character and the score.
TEST(CrossRoadRun, TheSameSeedAndTapsGiveTheSameRun) {
  std::string script = test::FirstStart() +
                       "tap-object ToyBox\nwait 2\ntap-object CrossRoadTile\nwait 2\n"
                       "tap-object CrossPlay\nwait 1\ntap 0.5 0.5\nwait 0.5\n";
  for (int tap = 0; tap < 16; ++tap) script += "tap 0.5 0.6\nwait 0.25\n";
  script += "dump\nquit\n";
  std::vector<Json> runs = test::MiniGameTwice(script, kClock);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_GT(runs[0]["game"]["character_x"], 0);
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
