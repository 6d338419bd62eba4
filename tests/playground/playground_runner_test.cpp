// A new player's way through the playground and Under the Sea, by touch through the headless runner, and
// what a restart finds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/engine_fixture.h"
#include "support/run_game.h"

namespace {

constexpr long long kClock = 1780315200;  // 2026-06-01T12:00:00Z

std::string Swipe(float from, float to) {
  return "press " + std::to_string(from) + " 0.6\nmove " + std::to_string(to) + " 0.6\nrelease " +
         std::to_string(to) + " 0.6\n";
}

TEST(PlayGroundRun, StarsEarnedUnderTheSeaBuyTheFirstRide) {
  test::TempDir dir;
  // Seed 1 brings a star on the left, then one on the right, behind coral in the middle: the fish takes
  // the left lane, then crosses to the right between two rows.
  const std::string script = test::FirstStart() +
                             "tap-object PlayGroundButton\nwait 1.5\ntap-object RoundaboutButtonBuy\nwait 1\n"
                             "tap-object EarnStarsButton\nwait 2\ntap-object SeaPlay\nwait 1\n" +
                             Swipe(0.6f, 0.3f) + "wait 5.05\n" + Swipe(0.3f, 0.6f) + "wait 0.05\n" +
                             Swipe(0.3f, 0.6f) +
                             "wait 1\ndump\n"
                             "tap-object PauseButton\nwait 1\ntap-object ExitButton\nwait 1.5\ndump\n"
                             "tap-object SeaClose\nwait 1.5\ndump\n"
                             "tap-object RoundaboutButtonBuy\nwait 1\ntap-object BuyRideButton\nwait 1.5\n"
                             "tap-object RoundaboutButtonPlay\nwait 1.5\ndump\n"
                             "tap-object RideBackButton\nwait 1\ntap-object RoundaboutButtonPlay\nwait 1\n"
                             "tap-object PayToPlayButton\nwait 2\ndump\nquit\n";
  test::GameRun run = test::RunGame(dir.path().string(), script, kClock);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 5u) << run.out;
  auto dump = [&](int i) { return nlohmann::json::parse(run.lines[i]); };
  nlohmann::json swum = dump(0), exited = dump(1), back = dump(2), riding = dump(3), short_of = dump(4);

  EXPECT_EQ(swum["minigame"]["current"], 8);
  EXPECT_EQ(swum["minigame"]["points"], 2) << "two stars taken";
  EXPECT_EQ(swum["wallet"]["stars"], 10) << "nothing paid during the run";
  EXPECT_EQ(swum["minigame"]["game"]["fish"], "right");

  EXPECT_EQ(exited["minigame"]["state"], "None");
  EXPECT_EQ(exited["wallet"]["stars"], 12) << "paid when the start screen came back";
  EXPECT_EQ(back["wallet"]["stars"], 12) << "closing pays nothing more";
  EXPECT_EQ(back["scenes"], nlohmann::json::array({"Main", "PlayGround"}));
  EXPECT_EQ(back["playground"]["on_ride"], -1);

  // Twelve stars buy the twelve-star roundabout, with its first turn.
  EXPECT_EQ(riding["wallet"]["stars"], 0);
  EXPECT_EQ(riding["playground"]["on_ride"], 0);
  EXPECT_EQ(riding["playground"]["rides"][0], nlohmann::json({{"unlocked", 1}, {"bought", 1}, {"turn", 1}}));
  EXPECT_EQ(riding["playground"]["rides"][1]["unlocked"], 1);
  EXPECT_EQ(riding["playground"]["time_scale"], 0) << "the roundabout stands still until a swipe";

  // A second turn with no stars goes to earn them.
  EXPECT_EQ(short_of["playground"]["rides"][0]["turn"], 0);
  EXPECT_NE(std::find(short_of["scenes"].begin(), short_of["scenes"].end(), "UnderTheSea"),
            short_of["scenes"].end());

  test::GameRun again = test::RunGame(dir.path().string(), test::Restart() + "dump\nquit\n", kClock + 60);
  ASSERT_EQ(again.exit_code, 0) << again.err;
  nlohmann::json restarted = nlohmann::json::parse(again.lines.at(0));
  EXPECT_EQ(restarted["wallet"]["stars"], 0);
  EXPECT_EQ(restarted["playground"]["rides"], short_of["playground"]["rides"]);
  EXPECT_EQ(restarted["playground"]["hint"], 1);
}

}  // namespace
