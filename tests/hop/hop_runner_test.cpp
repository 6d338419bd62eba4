// A player's visit to Hop through the headless runner, by touch from the house, played as another program
// plays it: a press starts the track, then the finger drags so that `dump`'s steering target sits on the
// next stone, past the coin of the sixth platform; then the finger lets the character miss, a paid
// continue, and out through the pause menu with the score paid once.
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
constexpr double kFingerY = 0.7;
constexpr double kUnitsPerScreen = 7;  // about: world x a drag across the whole screen moves the target

// The x of the nearest stone not yet landed on.
double NextStone(const Json& game) {
  return game["next"].empty() ? game["character"][0].get<double>() : game["next"][0][0].get<double>();
}

std::string Move(double f) {
  return "move " + std::to_string(f) + " " + std::to_string(kFingerY) + "\n";
}

// Steers for `frames` frames onto each coming stone, two frames a look.
double Steer(test::GamePipe& game, double finger, Json& last, int looks) {
  for (int look = 0; look < looks; ++look) {
    std::optional<Json> d = game.Dump();
    if (!d) return finger;
    last = *d;
    const Json& g = (*d)["minigame"]["game"];
    if ((*d)["minigame"]["state"] != "EnterPanel" || (*d)["minigame"]["points"] > 0) return finger;
    finger = std::clamp(finger + (NextStone(g) - g["steer_x"].get<double>()) / kUnitsPerScreen, 0.02, 0.98);
    game.Send(Move(finger) + "step 2\n");
  }
  return finger;
}

TEST(HopRun, AVisitFromTheHousePaysItsScoreOnce) {
  test::TempDir dir;
  test::GamePipe game(dir.path().string(), kClock);
  game.Send(test::FirstStart() + "tap-object ToyBox\nwait 2\ntap-object HopGameTile\nwait 2\n");
  Json start = *game.Dump();
  game.Send("tap-object HopPlay\nwait 1\n");
  Json waiting = *game.Dump();
  game.Send("wait 1\n");
  Json still = *game.Dump();
  double finger = 0.5;
  game.Send("press 0.5 0.7\nstep 1\n");
  Json scored;
  finger = Steer(game, finger, scored, 300);
  // Let go: the character keeps its x and the next stone elsewhere is missed.
  game.Send("release " + std::to_string(finger) + " 0.7\n");
  std::optional<Json> last = test::WaitForGameOver(game, "wait 0.5\n", 40);
  ASSERT_TRUE(last);
  Json over = *last;
  test::VisitEnd end = test::ContinueOnceAndLeave(game);
  Json& continued = end.continued;

  int coins = start["wallet"]["coins"];
  EXPECT_EQ(start["active_scene"], "HopGame");
  EXPECT_EQ(start["minigame"]["current"], 3);
  EXPECT_EQ(waiting["minigame"]["game"]["platforms"], 4);
  EXPECT_EQ(still["minigame"]["game"]["track_z"], 0) << "the track waits for the first press";

  int points = scored["minigame"]["points"];
  EXPECT_EQ(points, 5) << "the coin of the sixth platform: " << scored.dump();
  EXPECT_EQ(over["minigame"]["state"], "GameOver");
  EXPECT_EQ(over["minigame"]["game"]["state"], "Dead");

  test::ExpectPaidOnce(end, coins, points);
  EXPECT_EQ(continued["minigame"]["game"]["track_z"], 0) << "a fresh track";
  EXPECT_EQ(continued["minigame"]["game"]["platforms"], 4);
  EXPECT_EQ(continued["minigame"]["game"]["speed"], 1);
}

// The same seed and finger give the same run, bit for bit: the track, the platforms, the character.
TEST(HopRun, TheSameSeedAndFingerGiveTheSameRun) {
  std::string script = test::FirstStart() +
                       "tap-object ToyBox\nwait 2\ntap-object HopGameTile\nwait 2\n"
                       "tap-object HopPlay\nwait 1\npress 0.5 0.7\n";
  for (int i = 0; i < 40; ++i) script += Move(0.5 + 0.3 * ((i / 5) % 2 ? 1 : -1)) + "step 3\n";
  script += "dump\nquit\n";
  std::vector<Json> runs = test::MiniGameTwice(script, kClock);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_NE(runs[0]["game"]["track_z"], 0);
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
