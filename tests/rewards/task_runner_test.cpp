// A player through the headless runner: the to-do list, a tap on Hop's task, a run steered onto the
// stones, and back to the house on the launcher with the task done and its prize in the stock once; a
// restart keeps it all.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "support/engine_fixture.h"
#include "support/game_pipe.h"
#include "support/run_game.h"

namespace {

using Json = nlohmann::json;

constexpr long long kClock = 1780315200;  // 2026-06-01T12:00:00Z
constexpr long long kNextDay = kClock + 25 * 3600;
constexpr int kRainbowElixir = 39;     // Hop's task pays one
constexpr double kUnitsPerScreen = 7;  // about: world x a drag across the whole screen moves Hop's target

// The task of that kind on the dumped board: [kind, steps, target, offered, done] and its place.
std::pair<Json, int> TaskOf(const Json& dump, const std::string& kind) {
  const Json& list = dump["tasks"]["list"];
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i][0] == kind) return {list[i], static_cast<int>(i)};
  return {Json(), -1};
}

TEST(TaskRun, AHopTaskFromTheListIsPlayedReturnedAndPaidOnce) {
  test::TempDir dir;
  test::RunGame(dir.path().string(), test::FirstStart() + "quit\n", kClock);
  test::GamePipe game(dir.path().string(), kNextDay);
  game.Send(test::Restart() + "wait 1\ntap-object DailyClose\nwait 1\n");  // the next day's reward
  Json start = *game.Dump();
  ASSERT_EQ(start["tasks"]["board"], 1) << "a day after the first board";
  auto [task, place] = TaskOf(start, "hopgame");
  ASSERT_GE(place, 0) << start["tasks"].dump();
  ASSERT_EQ(task[1], 0);
  const int elixirs = start["stock"][kRainbowElixir];

  game.Send("tap-object ToDoButton\nwait 1.5\ntap-object TaskEntry" + std::to_string(place) + "\nwait 2\n");
  Json in_game = *game.Dump();
  ASSERT_EQ(in_game["active_scene"], "HopGame");
  EXPECT_EQ(in_game["minigame"]["current"], 3);

  // Steer onto every stone for a while, then let go and miss one.
  game.Send("tap-object HopPlay\nwait 1\npress 0.5 0.7\nstep 1\n");
  double finger = 0.5;
  for (int look = 0; look < 400; ++look) {
    const Json g = (*game.Dump())["minigame"]["game"];
    const double next = g["next"].empty() ? g["character"][0].get<double>() : g["next"][0][0].get<double>();
    finger = std::clamp(finger + (next - g["steer_x"].get<double>()) / kUnitsPerScreen, 0.02, 0.98);
    game.Send("move " + std::to_string(finger) + " 0.7\nstep 2\n");
  }
  game.Send("release " + std::to_string(finger) + " 0.7\nwait 20\n");
  Json over = *game.Dump();
  const int points = over["minigame"]["how_much_points"];
  ASSERT_GE(points, 25) << "the first threshold of Hop";
  game.Send("tap-object HopClose\nwait 3\n");
  Json home = *game.Dump();
  EXPECT_EQ(home["active_scene"], "Main");
  game.Send("ui\n");
  EXPECT_NE(game.Dump()->dump().find("\"MiniGameClose\""), std::string::npos) << "back on the launcher";
  auto [done, same_place] = TaskOf(home, "hopgame");
  EXPECT_EQ(done[4], true) << done.dump();
  EXPECT_EQ(home["stock"][kRainbowElixir], elixirs + 1) << "paid once";
  EXPECT_EQ(home["minigame"]["current"], -1);
  EXPECT_EQ(game.Quit(), 0);

  test::GameRun again =
      test::RunGame(dir.path().string(), test::Restart() + "wait 1\ndump\nquit\n", kNextDay + 60);
  ASSERT_EQ(again.exit_code, 0) << again.err;
  Json restarted = Json::parse(again.lines.at(0));
  EXPECT_EQ(TaskOf(restarted, "hopgame").first[4], true);
  EXPECT_EQ(restarted["stock"][kRainbowElixir], elixirs + 1);
}

}  // namespace
