// The headless game on the other end of two pipes, driven as another program drives it: commands go in
// as they are written, and each `dump` answer comes back when asked for.
#pragma once

#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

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

}  // namespace test
