// The headless game on the other end of two pipes, driven as another program drives it: commands go in
// as they are written, and each `dump` answer comes back when asked for.
#pragma once

#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace test {

class GamePipe {
 public:
  GamePipe(const std::string& data_dir, long long clock_seconds);
  ~GamePipe();
  GamePipe(const GamePipe&) = delete;
  GamePipe& operator=(const GamePipe&) = delete;

  void Send(const std::string& lines);
  // The next dump, or nothing when the game stopped answering (a minute without a line).
  std::optional<nlohmann::json> Dump();
  // Quits the game and returns its exit code (-1 when it did not exit by itself).
  int Quit();

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string buffer_;
};

// Waits with `wait_line` up to `tries` times until the mini-game's panel says "GameOver": the last dump,
// or nothing when the game stopped answering.
std::optional<nlohmann::json> WaitForGameOver(GamePipe& game, const std::string& wait_line, int tries);

// The end of a mini-game visit after its game over: one continue paid, then out through the pause menu
// to the house and the game quit.
struct VisitEnd {
  nlohmann::json continued;  // dump a second after the continue
  nlohmann::json home;       // dump back in the house
};
VisitEnd ContinueOnceAndLeave(GamePipe& game);

// `script`, ending in one `dump` and `quit`, run twice on fresh data folders with seed 7: each run's
// `minigame` dump. Fewer than two, the failure reported, when a run did not end cleanly with one line.
std::vector<nlohmann::json> MiniGameTwice(const std::string& script, long long clock_seconds);

// The continue cost its 30 coins once, kept the score, and the score reached the wallet once.
void ExpectPaidOnce(VisitEnd end, int coins_before, int points);

}  // namespace test
