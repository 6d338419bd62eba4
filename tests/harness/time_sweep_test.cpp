// Time away and clocks that jump: offline gaps from nothing to thirty days, the wall clock a year back or
// ahead between runs and during one. The meters fall by exactly the time charged and stay within 0 and
// 100 (a clock set back never refills them), time alone changes no balance, stock, item or level, and
// the game never crashes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "harness/game_process.h"
#include "state/tuning.h"
#include "support/engine_fixture.h"
#include "support/run_game.h"

namespace harness {
namespace {

using nlohmann::json;
namespace tuning = game::tuning;

constexpr long long kClock = 1780315200;  // 2026-06-01T12:00:00Z
constexpr double kYear = 365.0 * 86400;
constexpr std::array<double, 4> kFallPerSecond{tuning::kLivingRemovePer, tuning::kKitchenRemovePer,
                                               tuning::kBathroomRemovePer, tuning::kBedroomRemovePer};
constexpr double kRounding = 0.002;  // the dump shows three decimals
constexpr double kCheckEvery = 31;   // a run's checks: 0.5 s after a room change, then every 30 s

struct TimeStep {
  const char* name;
  double away;    // seconds between the quit and the next start (negative: the clock was set back)
  double in_run;  // a `clock` move once the house is shown, then half a minute of play
};

// In order, on one data folder: the meters are drained by the long gaps at the end.
constexpr TimeStep kSteps[] = {
    {"straight back", 0, 0},
    {"a second away", 1, 0},
    {"a minute away", 60, 0},
    {"an hour away", 3600, 0},
    {"the clock a year back between runs", -kYear, 0},
    {"the clock set right again", kYear, 0},
    {"the clock a year back during the run", 60, -kYear},
    {"the clock set right during the run", 60, kYear},
    {"the clock an hour ahead during the run", 60, 3600},
    {"a day away", 86400, 0},
    {"the clock a year ahead during the run", 60, kYear},
    {"the clock a year ahead between runs", kYear, 0},
    {"thirty days away", 30 * 86400, 0},
};

// What time alone must leave as it was.
void ExpectUntouchedByTime(const json& before, const json& after) {
  for (const char* key : {"wallet", "stock", "owned", "level", "level_progress", "sleeping", "dirty"})
    EXPECT_EQ(after[key], before[key]) << key;
}

// The meters between two dumps: within 0 and 100, and lowered by exactly the time charged since `from`
// (the stamp the quit left, or of the last check in the same run); by none when the clock went back,
// after which up to one check's half minute may be charged. A stamp never moves back, so after a clock
// set back and then set right only the real time is charged.
void ExpectCharged(const json& before, const json& after, double from, bool clock_went_back) {
  double charged = after["stamp"].get<double>() - from;
  for (int m = 0; m < 4; ++m) {
    SCOPED_TRACE("meter " + std::to_string(m));
    double was = before["needs"][m].get<double>(), now = after["needs"][m].get<double>();
    EXPECT_GE(now, 0);
    EXPECT_LE(now, 100);
    if (clock_went_back) {
      EXPECT_LE(now, was + kRounding);  // never refilled by a clock set back
      EXPECT_GE(now, was - kFallPerSecond[m] * kCheckEvery - kRounding);
    } else {
      EXPECT_NEAR(now, std::max(0.0, was - kFallPerSecond[m] * charged), kRounding + 1e-6 * charged);
    }
  }
}

std::unique_ptr<GameProcess> Start(const test::TempDir& dir, long long clock) {
  GameOptions options;
  options.data_dir = dir.path().string();
  options.clock = clock;
  return std::make_unique<GameProcess>(options);
}

TEST(TimeSweep, MetersFallByTheTimeChargedAndNothingElseMoves) {
  test::TempDir dir;
  auto game = Start(dir, kClock);
  game->Send(test::FirstStart());
  json last = game->Dump();
  const json first = last;
  ASSERT_EQ(game->Quit(), 0) << game->Errors();

  // The latest stamp so far: the game's stamp only ever moves forward from it.
  double latest = last["stamp"].get<double>();
  for (const TimeStep& step : kSteps) {
    SCOPED_TRACE(step.name);
    long long clock = static_cast<long long>(std::ceil(last["clock"].get<double>() + step.away));
    game = Start(dir, clock);
    game->Send(test::Restart());
    json shown = game->Dump();
    // The quit right after the last dump stamped its clock, unless the stamp was later: the restart
    // charges from there.
    latest = std::max(latest, last["clock"].get<double>());
    EXPECT_GE(shown["stamp"].get<double>(), latest) << "the stamp moved back";
    ExpectCharged(last, shown, latest, step.away < 0);
    ExpectUntouchedByTime(first, shown);
    latest = std::max(latest, shown["stamp"].get<double>());
    last = shown;
    if (step.in_run != 0) {
      game->Send((step.in_run > 0 ? "clock +" : "clock ") +
                 std::to_string(static_cast<long long>(step.in_run)) + "\nwait 31\n");
      json played = game->Dump();
      EXPECT_GE(played["stamp"].get<double>(), latest) << "the stamp moved back";
      ExpectCharged(last, played, latest, step.in_run < 0);
      ExpectUntouchedByTime(first, played);
      latest = std::max(latest, played["stamp"].get<double>());
      last = played;
    }
    ASSERT_EQ(game->Quit(), 0) << game->Errors();
  }
}

TEST(TimeSweep, AYearAsleepFillsOnlyTheBedroomAndCapsTheLevelBar) {
  test::TempDir dir;
  auto game = Start(dir, kClock);
  game->Send(test::FirstStart() + "tap-object BedroomButton\nwait 1\ntap-object LightSwitch\nwait 2\n");
  json asleep = game->Dump();
  ASSERT_TRUE(asleep["sleeping"].get<bool>());
  ASSERT_EQ(game->Quit(), 0) << game->Errors();

  game = Start(dir, static_cast<long long>(asleep["clock"].get<double>() + kYear));
  game->Send(test::Restart() + "wait 31\n");
  json woke = game->Dump();
  EXPECT_EQ(woke["wallet"], asleep["wallet"]);
  EXPECT_EQ(woke["stock"], asleep["stock"]);
  EXPECT_TRUE(woke["sleeping"].get<bool>());
  for (int m = 0; m < 3; ++m) EXPECT_EQ(woke["needs"][m].get<double>(), 0) << m;
  EXPECT_GE(woke["needs"][3].get<double>(), asleep["needs"][3].get<double>());
  EXPECT_LE(woke["needs"][3].get<double>(), 100);
  EXPECT_GE(woke["level"].get<int>(), 1);
  EXPECT_LE(woke["level"].get<int>(), 30);
  EXPECT_GE(woke["level_progress"].get<double>(), 0);
  EXPECT_LE(woke["level_progress"].get<double>(), 100);
  EXPECT_EQ(game->Quit(), 0) << game->Errors();
}

}  // namespace
}  // namespace harness
