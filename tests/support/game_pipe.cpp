/*
 * Drives a headless game in a child process: commands go down one pipe and lines of JSON come back
 * through another. Dump sends its request and blocks for a reply, so it sets the pace for the
 * scripted helpers below. Quit, or else the destructor, closes the input and reaps the child.
 */
#include "support/game_pipe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "support/engine_fixture.h"
#include "support/run_game.h"

namespace test {

GamePipe::GamePipe(const std::string& data_dir, long long clock_seconds) {
  int in[2], out[2];
  // Close-on-exec keeps the test's own ends out of the child; a copy of in[1] there would keep its
  // input from ever ending.
  if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC)) throw std::runtime_error("pipe failed");
  int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
  pid_ = SpawnGame(
      {PET_GAME_BINARY, "--headless", "--data-dir", data_dir, "--clock", std::to_string(clock_seconds)},
      in[0], out[1], quiet);
  close(in[0]);
  // Once the test's copy of the write end is gone, Dump's read reports the end of output when the
  // game exits.
  close(out[1]);
  close(quiet);
  in_ = in[1];
  out_ = out[0];
}

GamePipe::~GamePipe() {
  if (in_ >= 0) close(in_);
  close(out_);
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

void GamePipe::Send(const std::string& lines) {
  if (write(in_, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) ADD_FAILURE() << "write";
}

std::optional<nlohmann::json> GamePipe::Dump() {
  Send("dump\n");
  for (;;) {
    // A read may bring part of a line or several, so whatever follows the newline stays in
    // `buffer_` for the next call.
    size_t end = buffer_.find('\n');
    if (end != std::string::npos) {
      std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return nlohmann::json::parse(line);
    }
    pollfd p{out_, POLLIN, 0};
    char chunk[4096];
    // The minute applies to each wait for more bytes, not to the whole reply.
    if (poll(&p, 1, 60000) <= 0) return std::nullopt;
    ssize_t n = read(out_, chunk, sizeof chunk);
    if (n <= 0) return std::nullopt;
    buffer_.append(chunk, static_cast<size_t>(n));
  }
}

int GamePipe::Quit() {
  Send("quit\n");
  close(in_);
  // The -1 here and in `pid_` stops the destructor from closing or waiting a second time.
  in_ = -1;
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<nlohmann::json> WaitForGameOver(GamePipe& game, const std::string& wait_line, int tries) {
  std::optional<nlohmann::json> last;
  for (int i = 0; i < tries; ++i) {
    game.Send(wait_line);
    last = game.Dump();
    if (!last || (*last)["minigame"]["state"] == "GameOver") break;
  }
  // Running out of tries also lands here, so the caller has to check the state itself.
  return last;
}

VisitEnd ContinueOnceAndLeave(GamePipe& game) {
  VisitEnd end;
  game.Send("tap-object PayContinueButton\nwait 1\n");
  end.continued = game.Dump().value_or(nlohmann::json());
  game.Send("tap-object PauseButton\nwait 0.5\ntap-object ExitButton\nwait 2\n");
  end.home = game.Dump().value_or(nlohmann::json());
  EXPECT_EQ(game.Quit(), 0);
  return end;
}

std::vector<nlohmann::json> MiniGameTwice(const std::string& script, long long clock_seconds) {
  std::vector<nlohmann::json> runs;
  for (int run = 0; run < 2; ++run) {
    TempDir dir;
    GameRun r = RunGame(dir.path().string(), script, clock_seconds, {"--seed", "7"});
    if (r.exit_code != 0 || r.lines.size() != 1) {
      // A failed run ends the loop, so the result can hold fewer than two entries.
      ADD_FAILURE() << "run " << run << " exited " << r.exit_code << " with " << r.lines.size()
                    << " lines: " << r.out << r.err;
      break;
    }
    runs.push_back(nlohmann::json::parse(r.lines[0])["minigame"]);
  }
  return runs;
}

// Taken by value because indexing a non-const null JSON value yields null: a missing dump then
// fails the checks instead of crashing. With 100 coins and 12 points, the wallet must read 70
// after the continue and 82 at home.
void ExpectPaidOnce(VisitEnd end, int coins_before, int points) {
  EXPECT_EQ(end.continued["minigame"]["state"], "EnterPanel");
  EXPECT_EQ(end.continued["wallet"]["coins"], coins_before - 30) << "the continue was paid once";
  EXPECT_EQ(end.continued["minigame"]["points"], points) << "a continue keeps the score";
  EXPECT_EQ(end.home["active_scene"], "Main");
  EXPECT_EQ(end.home["wallet"]["coins"], coins_before - 30 + points) << "the score reached the wallet once";
  EXPECT_EQ(end.home["minigame"]["how_much_points"], 0) << "read by the task board's result check";
}

}  // namespace test
