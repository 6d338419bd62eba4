/*
 * Runs the game as a child process and talks to it over its standard input, output and error.
 * Commands go out through Send; Ask pairs a query with the next line that ReadLine cuts from
 * out_buffer_, which Pump fills while it also gathers stderr in err_. Problems met after the start
 * end in Fail, which quotes the end of err_ in the exception. The value of pid_ ties the shutdown
 * paths together: it is positive while the child is still to be waited for and -1 once it has been
 * reaped.
 */
#include "harness/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include "support/run_game.h"

namespace harness {
namespace {

constexpr size_t kErrorTail = 4000;  // characters of the game's stderr quoted in a failure

// Resetting the descriptor to -1 makes a second call do nothing, so the destructor can close pipes
// that Quit or Pump closed earlier.
void ClosePipe(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

GameProcess::GameProcess(GameOptions options) : options_(std::move(options)) {
  // A game that died must fail the write, not end the harness with SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC))
    throw GameFailed("cannot make the pipes to the game");
  std::vector<std::string> args{PET_GAME_BINARY, "--headless",
                                "--data-dir",    options_.data_dir,
                                "--script",      "-",
                                "--seed",        std::to_string(options_.seed),
                                "--clock",       std::to_string(options_.clock)};
  args.insert(args.end(), options_.extra.begin(), options_.extra.end());
  pid_ = test::SpawnGame(std::move(args), in[0], out[1], err[1]);
  if (pid_ < 0) throw GameFailed("cannot fork the game");
  // The parent has to drop the child's ends. While it held a write end of stdout itself, read
  // would never report end of file and Pump could not notice that the game ended.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  in_ = in[1];
  out_ = out[0];
  err_fd_ = err[0];
}

GameProcess::~GameProcess() {
  Stop();
  ClosePipe(in_);
  ClosePipe(out_);
  ClosePipe(err_fd_);
}

void GameProcess::Send(const std::string& lines) {
  size_t written = 0;
  while (written < lines.size()) {
    // A pipe may take only part of the text, so each pass goes on from the first byte not yet
    // written.
    ssize_t n = write(in_, lines.data() + written, lines.size() - written);
    if (n <= 0) Fail("the game stopped reading its commands");
    written += static_cast<size_t>(n);
  }
}

nlohmann::json GameProcess::Dump() {
  return Ask("dump\n");
}

nlohmann::json GameProcess::Ui() {
  return Ask("ui\n");
}

nlohmann::json GameProcess::Ask(const char* command) {
  Send(command);
  std::string line = ReadLine();
  // With exceptions turned off, parse returns a discarded value for bad text, so the error goes
  // through Fail and carries the game's stderr.
  nlohmann::json answer = nlohmann::json::parse(line, nullptr, false);
  if (answer.is_discarded()) Fail("the game answered " + std::string(command) + " with: " + line);
  return answer;
}

std::string GameProcess::ReadLine() {
  // The deadline is set once for the whole line, so output that trickles in does not extend it.
  auto deadline = std::chrono::steady_clock::now() + options_.answer_timeout;
  for (;;) {
    if (size_t end = out_buffer_.find('\n'); end != std::string::npos) {
      std::string line = out_buffer_.substr(0, end);
      // Only the line and its newline leave the buffer; with "{}\n{" the call returns "{}" and "{"
      // waits for the next one.
      out_buffer_.erase(0, end + 1);
      return line;
    }
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) Fail("no answer within the time limit (hung?)");
    if (!Pump(static_cast<int>(left.count()))) Fail("the game ended");
  }
}

// Does one poll and at most one read per pipe. A timeout also returns true, so callers must keep
// their own deadline.
bool GameProcess::Pump(int timeout_ms) {
  pollfd fds[2] = {{out_, POLLIN, 0}, {err_fd_, POLLIN, 0}};
  if (poll(fds, err_fd_ >= 0 ? 2 : 1, timeout_ms) <= 0) return true;
  char buffer[8192];
  if (err_fd_ >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
    ssize_t n = read(err_fd_, buffer, sizeof buffer);
    if (n > 0)
      err_.append(buffer, static_cast<size_t>(n));
    else
      ClosePipe(err_fd_);
  }
  // A hang-up can come while text is still in the pipe; false is returned only when read has
  // nothing more to give.
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    ssize_t n = read(out_, buffer, sizeof buffer);
    if (n <= 0) return false;
    out_buffer_.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

void GameProcess::Kill() {
  if (pid_ <= 0) return;
  // A game that ended by itself (a crash, a script error) before the kill is a failure, not a kill.
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    // The child is already reaped here, so pid_ is cleared before Fail, which would otherwise wait
    // for it again.
    pid_ = -1;
    Fail(WIFEXITED(status) ? "the game ended by itself with code " + std::to_string(WEXITSTATUS(status))
                           : "the game died of signal " + std::to_string(WTERMSIG(status)));
  }
  Stop();
}

void GameProcess::Stop() {
  // Besides making repeated calls harmless, this keeps -1 away from kill, which would signal every
  // process the user may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  Reap();
}

int GameProcess::Quit() {
  Send("quit\n");
  ClosePipe(in_);
  // Read on while it shuts down, so it never blocks on a full pipe; it has quit when stdout closes.
  auto deadline = std::chrono::steady_clock::now() + options_.answer_timeout;
  // Slices of 100 ms let the deadline be checked even when the game is silent.
  while (Pump(100))
    if (std::chrono::steady_clock::now() > deadline) Fail("the game did not quit within the time limit");
  DrainErrors();
  return Reap();
}

void GameProcess::DrainErrors() {
  char buffer[8192];
  while (err_fd_ >= 0) {
    pollfd fd{err_fd_, POLLIN, 0};
    // Gives up after 200 ms of silence, since a game that still runs keeps its stderr open and
    // would block the read.
    if (poll(&fd, 1, 200) <= 0) return;
    ssize_t n = read(err_fd_, buffer, sizeof buffer);
    if (n <= 0) return ClosePipe(err_fd_);
    err_.append(buffer, static_cast<size_t>(n));
  }
}

int GameProcess::Reap() {
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  // A death by signal is mapped as shells do it: SIGKILL, number 9, gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void GameProcess::Fail(const std::string& what) {
  // Whatever the game still had to say explains the failure best.
  DrainErrors();
  std::string tail = err_.size() > kErrorTail ? err_.substr(err_.size() - kErrorTail) : err_;
  if (pid_ > 0) {
    int status = 0;
    // WNOHANG, because a hung game is still running; it is then left for the destructor to kill.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      tail += WIFEXITED(status) ? "\n[exit code " + std::to_string(WEXITSTATUS(status)) + "]"
                                : "\n[killed by signal " + std::to_string(WTERMSIG(status)) + "]";
    }
  }
  throw GameFailed(what + "\n--- the game's stderr ---\n" + tail);
}

// Missing fields count as not interactable, so an incomplete item is left out; the order of the
// answer is kept.
std::vector<std::string> Reachable(const nlohmann::json& ui) {
  std::vector<std::string> names;
  for (const auto& item : ui.value("items", nlohmann::json::array()))
    if (item.value("kind", "") != "text" && item.value("interactable", false))
      names.push_back(item.value("name", ""));
  return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace harness
