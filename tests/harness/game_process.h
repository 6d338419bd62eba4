// The real game binary, headless, driven line by line through pipes as another program drives it:
// commands go to its standard input, the answers of `dump` and `ui` are read back as they come, and
// the process can be killed at any moment, as a phone kills an app.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace harness {

// The game died, went quiet or answered with something that is not one JSON line.
struct GameFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct GameOptions {
  std::string data_dir;
  long long clock = 0;  // Unix seconds at start (--clock)
  uint64_t seed = 1;
  std::vector<std::string> extra;  // more options, e.g. {"--host-answers", "manual"}
  // Longest wait for one answer; a game that takes longer counts as hung.
  std::chrono::milliseconds answer_timeout{120000};
};

class GameProcess {
 public:
  explicit GameProcess(GameOptions options);  // starts the game
  ~GameProcess();                             // kills it when still running
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Writes command lines (each ends with a newline); returns without waiting for them to run.
  void Send(const std::string& lines);
  // `dump` / `ui`: the answer, read once every command sent before it has run.
  nlohmann::json Dump();
  nlohmann::json Ui();
  // SIGKILL, at once: nothing more runs, nothing is flushed. Throws when the game had already ended.
  void Kill();
  // `quit` and the exit code.
  int Quit();

  const std::string& Errors() const { return err_; }  // its standard error so far
  const GameOptions& Options() const { return options_; }

 private:
  nlohmann::json Ask(const char* command);
  std::string ReadLine();
  bool Pump(int timeout_ms);  // moves what the game wrote into the buffers; false when it closed stdout
  void DrainErrors();         // what is left on its stderr, waiting briefly for more
  void Stop();                // kills it if it still runs, quietly
  int Reap();
  [[noreturn]] void Fail(const std::string& what);

  GameOptions options_;
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1, err_fd_ = -1;
  std::string out_buffer_;
  std::string err_;
};

// Names of what a finger can use now, from a `ui` answer: interactable buttons, zones and draggables.
std::vector<std::string> Reachable(const nlohmann::json& ui);
bool Has(const std::vector<std::string>& names, const std::string& name);

}  // namespace harness
