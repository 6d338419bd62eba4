#include "support/game_pipe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "support/run_game.h"

namespace test {

GamePipe::GamePipe(const std::string& data_dir, long long clock_seconds) {
  int in[2], out[2];
  if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC)) throw std::runtime_error("pipe failed");
  int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
  pid_ = SpawnGame(
      {PET_GAME_BINARY, "--headless", "--data-dir", data_dir, "--clock", std::to_string(clock_seconds)},
      in[0], out[1], quiet);
  close(in[0]);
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
    size_t end = buffer_.find('\n');
    if (end != std::string::npos) {
      std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return nlohmann::json::parse(line);
    }
    pollfd p{out_, POLLIN, 0};
    char chunk[4096];
    if (poll(&p, 1, 60000) <= 0) return std::nullopt;
    ssize_t n = read(out_, chunk, sizeof chunk);
    if (n <= 0) return std::nullopt;
    buffer_.append(chunk, static_cast<size_t>(n));
  }
}

int GamePipe::Quit() {
  Send("quit\n");
  close(in_);
  in_ = -1;
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace test
