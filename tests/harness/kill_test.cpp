// The game keeps what it showed: random care and spending through the pipe, a SIGKILL at a random
// moment (right after a buy or a meal, during a wait that crosses the time check's flush, in the middle
// of a row of buys), a restart on the same data folder, and every balance, stock, owned and selected
// item, level, progress, meter and flag of the last dump before the kill must be there after it.
//
// CI runs a few dozen rounds with seed 1; PET_HARNESS_LONG=1 runs 1000 with a fresh seed;
// PET_KILL_ROUNDS=N sets the rounds and PET_HARNESS_SEED=S replays a seed.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <thread>

#include "harness/game_process.h"
#include "harness/harness_options.h"
#include "harness/player.h"
#include "harness/state_check.h"
#include "support/engine_fixture.h"
#include "support/run_game.h"

namespace harness {
namespace {

using nlohmann::json;

constexpr long long kClock = 1780315200;  // 2026-06-01T12:00:00Z

struct Figures {
  int rounds = 0, kills = 0, after_buy = 0, after_meal = 0, after_other = 0, during_wait = 0, during_buys = 0;
  int changes_checked = 0, losses = 0;
};

// Store files set aside as unreadable: a kill must never leave one.
std::vector<std::string> SetAside(const std::filesystem::path& dir) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
      found.push_back(entry.path().filename().string());
  return found;
}

// Random microseconds, up to the time `frames` frames take at the measured pace.
std::chrono::microseconds KillDelay(std::mt19937_64& rng, double frames, double seconds_per_frame) {
  double limit = frames * seconds_per_frame * 1e6;
  return std::chrono::microseconds(static_cast<long>(std::uniform_real_distribution<double>(0, limit)(rng)));
}

std::unique_ptr<GameProcess> StartGame(const std::filesystem::path& dir, long long clock, uint64_t seed = 1) {
  GameOptions options;
  options.data_dir = dir.string();
  options.clock = clock;
  options.seed = seed;
  return std::make_unique<GameProcess>(options);
}

std::string Trail(const Player& player) {
  std::string trail;
  for (const std::string& action : player.actions) trail += (trail.empty() ? "" : ", ") + action;
  return trail + ", kill";
}

class KillRun {
 public:
  KillRun(uint64_t seed, const std::filesystem::path& dir)
      : seed_(seed), dir_(dir), foods_(LoadFoodPrices()) {}

  void Start() {
    game_ = Launch(kClock, seed_);
    game_->Send(test::FirstStart());
    auto begin = std::chrono::steady_clock::now();
    game_->Send("step 300\n");
    start_ = game_->Dump();
    // The pace of frames on this machine, to aim kills into what is running.
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    seconds_per_frame_ = std::max(took.count() / 300, 1e-5);
  }

  // One round: play, kill, restart, compare. Losses are reported with the seed and the round.
  void Round(int round) {
    std::mt19937_64 rng(seed_ * 1'000'003 + static_cast<uint64_t>(round));
    Player player(*game_, rng(), foods_);
    player.last = start_;
    for (int actions = 1 + static_cast<int>(rng() % 6); actions > 0; --actions) player.Act();

    InFlight in_flight;
    double flying_seconds = 0;
    const uint64_t mode = rng() % 100;
    int buys = 0;
    if (mode >= 80) buys = player.SendBuys(in_flight.food);
    if (buys > 0) {
      in_flight.count = buys;
      in_flight.price = foods_.at(static_cast<size_t>(in_flight.food)).price;
      in_flight.diamonds = foods_.at(static_cast<size_t>(in_flight.food)).diamonds;
      std::this_thread::sleep_for(KillDelay(rng, buys * 4.0, seconds_per_frame_));
      ++figures_.during_buys;
    } else if (mode >= 50) {
      flying_seconds = player.SendWait();
      in_flight.time = true;
      std::this_thread::sleep_for(KillDelay(rng, flying_seconds * 30, seconds_per_frame_));
      ++figures_.during_wait;
    } else {
      // Nothing runs between the dump and the kill: mostly a buy or a meal just acknowledged.
      if (mode < 35) player.CareAndStop();
      if (player.last_action == "buy")
        ++figures_.after_buy;
      else if (player.last_action == "meal")
        ++figures_.after_meal;
      else
        ++figures_.after_other;
    }
    const json before = player.last;
    game_->Kill();
    ++figures_.kills;

    // The phone restarts the app later: a minute, some hours, now and then two days.
    double gap = rng() % 10 < 7 ? rng() % 120 : rng() % 10 < 9 ? rng() % 7200 : rng() % 172800;
    long long restart_clock =
        static_cast<long long>(std::ceil(before.value("clock", 0.0) + flying_seconds + gap)) + 1;
    game_ = Launch(restart_clock, seed_ + static_cast<uint64_t>(round) + 1);
    game_->Send(test::Restart());
    json after = game_->Dump();

    Verdict verdict = CheckRestart(before, after, start_, in_flight);
    for (const std::string& aside : SetAside(dir_))
      verdict.losses.push_back("a store was set aside: " + aside);
    if (game_->Errors().find(" store ") != std::string::npos)
      verdict.losses.push_back("a store did not open cleanly: " + game_->Errors());
    figures_.changes_checked += verdict.changes_checked;
    figures_.losses += static_cast<int>(verdict.losses.size());
    for (const std::string& loss : verdict.losses)
      ADD_FAILURE() << "seed " << seed_ << " round " << round << ": " << loss
                    << "\n  the round: " << Trail(player) << "\n  replay: PET_HARNESS_SEED=" << seed_
                    << " PET_KILL_ROUNDS=" << round + 1;
    ++figures_.rounds;
    start_ = after;
  }

  int Quit() { return game_->Quit(); }
  const Figures& figures() const { return figures_; }

 private:
  std::unique_ptr<GameProcess> Launch(long long clock, uint64_t seed) { return StartGame(dir_, clock, seed); }

  uint64_t seed_;
  std::filesystem::path dir_;
  std::vector<FoodPrice> foods_;
  std::unique_ptr<GameProcess> game_;
  json start_;
  double seconds_per_frame_ = 1e-3;
  Figures figures_;
};

// The first item the opened shop lists.
// The cheapest item on the shop's page (the page shown depends on the level), so that a buy is afforded.
std::string CheapestShopItem(GameProcess& game) {
  std::string cheapest;
  int lowest = std::numeric_limits<int>::max();
  for (const auto& item : game.Ui().value("items", json::array())) {
    const std::string name = item.value("name", "");
    if (name.rfind("ShopItem", 0) != 0 || !item.value("interactable", false)) continue;
    const int price = std::atoi(item.value("text", "").c_str());
    if (price < lowest) {
      lowest = price;
      cheapest = name;
    }
  }
  return cheapest;
}

// Care that changes what the player sees, then a kill before anything else runs.
struct CareThenKill {
  const char* name;
  const char* room;   // the room button to go to first
  const char* care;   // the commands; empty: a buy in the opened shop
  const char* shown;  // the dump value the care changes, which must survive
};

const CareThenKill kCareThenKill[] = {
    {"a meal", "KitchenButton", "drag-object FoodPlate1 0.5 0.55 1\n", "/needs/1"},
    {"strokes on the belly", "LivingRoomButton", "drag-object Stomach 0.53 0.7 2\n", "/needs/0"},
    {"a buy", "KitchenButton", "", "/wallet/coins"},
};

TEST(KillTest, CareRightBeforeAKillIsKept) {
  for (const CareThenKill& c : kCareThenKill) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    auto game = StartGame(dir.path(), kClock);
    // Food on a plate first, bought in the shop.
    game->Send(test::FirstStart() + "tap-object KitchenButton\nwait 1\ntap-object ShopButton\nwait 1\n");
    std::string item = CheapestShopItem(*game);
    ASSERT_FALSE(item.empty());
    game->Send("tap-object " + item + "\nwait 0.5\ntap-object ShopClose\nwait 1\ntap-object " + c.room +
               "\nwait 1\n");
    std::string care = c.care;
    if (care.empty()) {
      game->Send("tap-object ShopButton\nwait 1\n");
      care = "tap-object " + CheapestShopItem(*game) + "\n";
    }
    const json start = game->Dump();
    game->Send(care);
    const json before = game->Dump();
    ASSERT_NE(before.at(json::json_pointer(c.shown)), start.at(json::json_pointer(c.shown)));
    game->Kill();

    game = StartGame(dir.path(), static_cast<long long>(before["clock"].get<double>()) + 2);
    game->Send(test::Restart());
    Verdict verdict = CheckRestart(before, game->Dump(), start, InFlight{});
    EXPECT_TRUE(verdict.losses.empty()) << testing::PrintToString(verdict.losses);
    EXPECT_EQ(game->Quit(), 0) << game->Errors();
  }
}

TEST(KillTest, EverythingTheGameShowedSurvivesAKillAtAnyMoment) {
  const uint64_t seed = Seed();
  const long rounds = EnvNumber("PET_KILL_ROUNDS", LongMode() ? 1000 : kSanitized ? 24 : 40);
  test::TempDir dir;
  KillRun run(seed, dir.path());
  int round = 0;
  try {
    run.Start();
    for (; round < rounds; ++round) run.Round(round);
    EXPECT_EQ(run.Quit(), 0);
  } catch (const GameFailed& failure) {
    ADD_FAILURE() << "seed " << seed << " round " << round << ": " << failure.what()
                  << "\n  replay: PET_HARNESS_SEED=" << seed << " PET_KILL_ROUNDS=" << round + 1;
  }
  const Figures& f = run.figures();
  std::printf(
      "kill test: seed %llu, %d rounds, %d kills (%d right after a buy, %d right after a meal, %d after "
      "another action, %d during a wait, %d during a row of buys), %d changes checked, %d losses\n",
      static_cast<unsigned long long>(seed), f.rounds, f.kills, f.after_buy, f.after_meal, f.after_other,
      f.during_wait, f.during_buys, f.changes_checked, f.losses);
  EXPECT_EQ(f.losses, 0);
}

}  // namespace
}  // namespace harness
