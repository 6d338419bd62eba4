// A player's visit to Flip the Frog through the headless runner, by touch from the house, played as
// another program plays it: reading `dump` for the stones and the coin, aiming each fling at them, up to
// a coin, down onto the spikes, a paid continue, and out through the pause menu with the score paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "support/engine_fixture.h"
#include "support/game_pipe.h"
#include "support/run_game.h"

namespace {

using Json = nlohmann::json;

constexpr long long kClock = 1780315200;  // 2026-06-01T12:00:00Z
// The game's physics in its own units: gravity 9 m/s² at 100 units a metre, an impulse of force × 0.02 s.
constexpr double kGravity = 900, kSpeedPerForce = 2;

// A fling with the force (x, y): pressed at the middle of the screen and pulled the opposite way, in
// screen fractions of the 1080 x 1920 reference screen.
std::string Fling(double fx, double fy) {
  char line[160];
  double ex = 0.5 - fx / 2 / 1080, ey = 0.45 + fy / 3 / 1920;
  std::snprintf(line, sizeof line, "press 0.5 0.45\nmove %.4f %.4f\nrelease %.4f %.4f\n", ex, ey, ex, ey);
  return line;
}

// The force that carries the frog from `from` over `to`, its highest point `over` units above it.
std::pair<double, double> Aim(const Json& from, double tx, double ty, double over) {
  double dx = tx - from[0].get<double>(), dy = ty - from[1].get<double>();
  double vy = std::sqrt(2 * kGravity * (std::max(dy, 0.0) + over));
  double t = (vy + std::sqrt(std::max(vy * vy - 2 * kGravity * dy, 0.0))) / kGravity;
  return {std::clamp(dx / t / kSpeedPerForce, -800.0, 800.0), std::min(900.0, vy / kSpeedPerForce)};
}

TEST(FlipTheFrogRun, AVisitFromTheHousePaysItsScoreOnce) {
  test::TempDir dir;
  test::GamePipe game(dir.path().string(), kClock);
  game.Send(test::FirstStart() + "tap-object ToyBox\nwait 2\ntap-object Space RangerTile\nwait 2\n");
  Json start = *game.Dump();
  game.Send("tap-object FrogPlay\nwait 1\ntap 0.5 0.5\nwait 0.5\n");
  // Two releases in place: a row above the start and a coin.
  game.Send(Fling(0, 0) + "wait 0.5\n" + Fling(0, 0) + "wait 0.5\n");
  for (int step = 0; step < 8; ++step) {
    std::optional<Json> d = game.Dump();
    ASSERT_TRUE(d);
    const Json& g = (*d)["minigame"]["game"];
    if (g["over"] || (*d)["minigame"]["points"] > 0) break;
    const Json& frog = g["frog"];
    double fy = frog[1];
    // The coin when it is in reach, else the lowest stone a step above.
    std::optional<std::pair<double, double>> force;
    for (const Json& c : g["coin_places"])
      if (!force && c[1].get<double>() - fy > 0 && c[1].get<double>() - fy < 1700)
        force = Aim(frog, c[0], c[1], 60);
    if (!force) {
      std::optional<Json> best;
      for (const Json& s : g["stone_places"]) {
        double up = s[1].get<double>() - fy;
        if (up > 200 && up < 1600 && (!best || s[1] < (*best)[1])) best = s;
      }
      ASSERT_TRUE(best) << "no stone a step above " << g.dump();
      force = Aim(frog, (*best)[0], (*best)[1].get<double>() + 85, 150);
    }
    game.Send(Fling(force->first, force->second) + "wait 3\n");
  }
  // Off the side of the stones, until the spikes end the run.
  for (int hop = 0; hop < 6; ++hop) {
    game.Send("wait 3\n");
    if ((*game.Dump())["minigame"]["state"] == "GameOver") break;
    game.Send(Fling(hop % 2 ? -800 : 800, 0));
  }
  Json over = *game.Dump();
  test::VisitEnd end = test::ContinueOnceAndLeave(game);
  Json& continued = end.continued;
  Json& home = end.home;

  int coins = start["wallet"]["coins"];
  EXPECT_EQ(start["active_scene"], "Space Ranger");
  EXPECT_EQ(start["minigame"]["current"], 5);

  int points = over["minigame"]["points"];
  EXPECT_GT(points, 0) << "a coin was caught";
  EXPECT_EQ(over["minigame"]["state"], "GameOver") << "the frog ended on the spikes";
  EXPECT_EQ(over["minigame"]["game"]["stones"], 0) << over["minigame"].dump();

  test::ExpectPaidOnce(end, coins, points);
  EXPECT_EQ(continued["minigame"]["game"]["stones"], 3);
  EXPECT_EQ(home["minigame"]["current"], -1);
}

}  // namespace
